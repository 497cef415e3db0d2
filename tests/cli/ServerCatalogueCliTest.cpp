// Moving a catalogue onto a PostgreSQL server with the command-line tool and
// reading it there, against the throw-away test server.
#include "SimProcess.h"

#include "catalogue/CatalogueLocation.h"
#include "common/PgServer.h"
#include "common/TestEnv.h"
#include "common/TestRegistry.h"

#include <QTest>

using testing_support::binDir;
using testing_support::CliResult;
using testing_support::runCli;

namespace {

QString sample()
{
    return binDir() + "/" + catalogue_location::sampleCatalogueFileName();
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
