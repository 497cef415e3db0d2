// Moving a catalogue onto a PostgreSQL server with the command-line tool and
// reading it there, against the throw-away test server.
#include "SimProcess.h"

#include "base/SettingsStore.h"
#include "catalogue/CatalogueLocation.h"
#include "common/PgServer.h"
#include "common/TestEnv.h"
#include "common/TestRegistry.h"

#include <QElapsedTimer>
#include <QTest>

using testing_support::binDir;
using testing_support::CliResult;
using testing_support::runCli;
using testing_support::SimProcess;

namespace {

QString sample()
{
    return binDir() + "/" + catalogue_location::sampleCatalogueFileName();
}

// Points the tool's settings at the database for user sensors and history,
// with a short time limit.
void useServer(const QString &url)
{
    const QString own = settings_store::applicationName();
    settings_store::setApplicationName("skaleron");
    settings_store::writeString("Directories", "DBASEUSER", url);
    settings_store::writeString("Directories", "History", url);
    settings_store::writeInt("Directories", "ServerTimeout", 2);
    settings_store::setApplicationName(own);
}

}

class ServerCatalogueCliTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        SKALERON_NEED_PG_SERVER();
    }

    // Every command reads the server's copy as it reads the file.
    void importedCatalogueListsAsTheFile_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::newRow("list") << QStringList{"catalogue", "list"};
        QTest::newRow("show with picture") << QStringList{"catalogue", "show", "8", "--json"};
        QTest::newRow("sensor group") << QStringList{"catalogue", "sensors", "2"};
    }
    void importedCatalogueListsAsTheFile()
    {
        QFETCH(QStringList, command);
        testing_support::ScopedTestHome home;
        const QString url = pg_server::createDatabase("cli_listing");
        const CliResult import = runCli({"catalogue", "import", sample(), url});
        QVERIFY2(import.exitCode == 0, qPrintable(import.err));
        QCOMPARE(import.out, QString("12 master types, 14 sensors\n"));
        const CliResult server = runCli(command + QStringList{"--db", url});
        QCOMPARE(server.exitCode, 0);
        QCOMPARE(server.out, runCli(command + QStringList{"--db", sample()}).out);
    }

    void secondImportNeedsReplace()
    {
        testing_support::ScopedTestHome home;
        const QString url = pg_server::createDatabase("cli_replace");
        QCOMPARE(runCli({"catalogue", "import", sample(), url}).exitCode, 0);
        const CliResult refused = runCli({"catalogue", "import", sample(), url});
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.err.contains("--replace"), qPrintable(refused.err));
        QCOMPARE(refused.err.count('\n'), 1);
        QVERIFY(pg_server::exec("cli_replace", {"DELETE FROM \"SensorTabelle\""}));
        QCOMPARE(runCli({"catalogue", "import", sample(), url, "--replace"}).exitCode, 0);
        QCOMPARE(runCli({"catalogue", "sensors", "2", "--db", url}).out, runCli({"catalogue", "sensors", "2", "--db", sample()}).out);
    }

    // A user who may not create tables: nothing is half written.
    void userWithoutCreateRightFailsCleanly()
    {
        testing_support::ScopedTestHome home;
        pg_server::createDatabase("cli_rights");
        QVERIFY(pg_server::exec("cli_rights", {"DROP ROLE IF EXISTS bench_reader", "CREATE ROLE bench_reader LOGIN",
                                               "REVOKE CREATE ON SCHEMA public FROM PUBLIC"}));
        const CliResult r = runCli({"catalogue", "import", sample(), pg_server::url("cli_rights", "bench_reader")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("permission denied"), qPrintable(r.err));
        QCOMPARE(r.err.count('\n'), 1);
        QCOMPARE(runCli({"catalogue", "list", "--db", pg_server::url("cli_rights")}).exitCode, 2); // no table was left
    }

    // Another session holds the table: the command gives up after the time
    // limit with one line naming the table. A history that cannot be written
    // leaves the gauge command's outcome as it is.
    void lockedTableEndsTheWait_data()
    {
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("status");
        QTest::newRow("sensors add") << QStringList{"sensors", "add", "Bilge", "--x", "0;100", "--y", "10;190"}
                                     << "SensorTabelle" << "SHARE" << 1;
        QTest::newRow("sensors list") << QStringList{"sensors", "list"} << "SensorTabelle" << "ACCESS EXCLUSIVE" << 1;
        QTest::newRow("history of a read") << QStringList{"read", "--port", "@sim", "--family", "register", "-o", "out.rix"}
                                           << "ServiceHistory" << "ACCESS EXCLUSIVE" << 0;
    }
    void lockedTableEndsTheWait()
    {
        QFETCH(QStringList, command);
        QFETCH(QString, table);
        QFETCH(QString, mode);
        QFETCH(int, status);
        testing_support::ScopedTestHome home;
        const QString url = pg_server::createDatabase("cli_locks");
        QCOMPARE(runCli({"catalogue", "import", sample(), url}).exitCode, 0);
        useServer(url);
        runCli({"preset", "--port", home.filePath("nowhere"), "--hours", "1"}); // makes the history table
        SimProcess sim({"--family", "register"}, home.filePath("sim.json"));
        command.replaceInStrings("@sim", sim.device());
        const pg_server::TableLock lock("cli_locks", table, mode);
        QVERIFY(lock.held());
        QElapsedTimer elapsed;
        elapsed.start();
        const CliResult r = runCli(command);
        QCOMPARE(r.exitCode, status);
        QVERIFY2(elapsed.elapsed() < 8000, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(r.err.count('\n'), 1);
        QVERIFY2(r.err.contains(QString("\"%1\" after 2 s").arg(table)), qPrintable(r.err));
    }

    // The server's notices ("already exists, skipping") and the driver's
    // complaints about a connection the server closed stay off stderr.
    void serverChatterStaysOffStderr()
    {
        testing_support::ScopedTestHome home;
        useServer(pg_server::createDatabase("cli_chatter"));
        runCli({"preset", "--port", home.filePath("nowhere"), "--hours", "1"});
        const CliResult second = runCli({"preset", "--port", home.filePath("nowhere"), "--hours", "1"});
        QVERIFY2(!second.err.contains("NOTICE"), qPrintable(second.err));

        // The server ends the import's session when it creates a table.
        const QString url = pg_server::createDatabase("cli_gone");
        QVERIFY(pg_server::exec("cli_gone", {"CREATE FUNCTION quit() RETURNS event_trigger LANGUAGE plpgsql AS "
                                             "$$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); END $$",
                                             "CREATE EVENT TRIGGER quit ON ddl_command_end EXECUTE FUNCTION quit()"}));
        const CliResult gone = runCli({"catalogue", "import", sample(), url});
        QCOMPARE(gone.exitCode, 1);
        QCOMPARE(gone.err.count('\n'), 1);
        QVERIFY2(gone.err.contains("terminating connection"), qPrintable(gone.err));
    }

    void badAddressesAndServers_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("status");
        QTest::newRow("wrong database") << pg_server::url("no_such_database") << 1;
        QTest::newRow("wrong host") << "postgresql://no-such-host.invalid/cat" << 1;
        QTest::newRow("password in the address") << "postgresql://bench:secret@localhost/cat" << 2;
        QTest::newRow("catalogue without the columns") << "@empty" << 2;
    }
    void badAddressesAndServers()
    {
        QFETCH(QString, url);
        QFETCH(int, status);
        testing_support::ScopedTestHome home;
        if (url == "@empty") {
            url = pg_server::createDatabase("cli_columns");
            QVERIFY(pg_server::exec("cli_columns", {"CREATE TABLE \"RixData\" (\"ID\" integer, \"Description\" text)"}));
        }
        const CliResult r = runCli({"catalogue", "list", "--db", url});
        QCOMPARE(r.exitCode, status);
        QCOMPARE(r.err.count('\n'), 1);
    }
};

SKALERON_TEST(ServerCatalogueCliTest)
#include "ServerCatalogueCliTest.moc"
