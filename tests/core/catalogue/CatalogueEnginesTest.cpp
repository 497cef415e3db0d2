// The catalogue's queries on both engines: every case runs once on a SQLite
// file and once on the same catalogue copied onto the PostgreSQL test server.
#include "base/Language.h"
#include "catalogue/CatalogueAddress.h"
#include "catalogue/CatalogueSql.h"
#include "catalogue/MasterPicture.h"
#include "catalogue/MasterTypeSelection.h"
#include "catalogue/SensorRecordset.h"
#include "common/CatalogueFiles.h"
#include "common/MessageRecorder.h"
#include "common/PgServer.h"
#include "common/TestEnv.h"
#include "common/TestRegistry.h"

#include <QImage>
#include <QSet>
#include <QSqlDatabase>
#include <QTest>
#include <QThread>

using namespace catalogue_files;

namespace {

// The rows of every case: the same catalogue on both engines.
void engineRows()
{
    QTest::addColumn<bool>("server");
    QTest::newRow("sqlite") << false;
    QTest::newRow("postgresql") << true;
}

QByteArray dialPicture()
{
    QImage dial(16, 8, QImage::Format_Indexed8);
    dial.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    dial.fill(1);
    return master_picture::fromIndexedImage(dial, 4);
}

// Builds a catalogue file with build() and returns where the case reads it:
// the file, or its copy in a new database on the test server.
template <typename Build>
QString placeCatalogue(const testing_support::ScopedTestHome &home, bool server, Build build)
{
    const QString file = home.filePath("c.sqlite");
    build(file);
    if (!server)
        return file;
    static int counter = 0;
    const QString name = QStringLiteral("engines_%1").arg(++counter);
    const QString url = pg_server::createDatabase(name);
    if (!pg_server::copySqliteFile(file, name))
        return QString();
    return url;
}

void standardCatalogue(const QString &file)
{
    createMasterTable(file);
    QVariantMap seven = masterRow(7, "Speedometer 0-60 km/h", "no");
    seven.insert("Picture", dialPicture());
    insertRows(file, "RixData", {masterRow(5, "Sumlog 0-12 kn"), seven, masterRow(2, "Tachometer 0-4000 rpm")});
    createSensorTable(file);
    insertRows(file, "SensorTabelle",
               {sensorRow(17, "Temperaturgeber", "T-2"), sensorRow(4, "Druckgeber", "P-1"),
                sensorRow(9, "Temperaturgeber", "T-1")});
}

}

class CatalogueEnginesTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        if (QString::fromLatin1(QTest::currentDataTag()).startsWith("postgresql"))
            SKALERON_NEED_PG_SERVER();
    }

    void listsMasterTypesInTableOrder_data() { engineRows(); }
    void listsMasterTypesInTableOrder()
    {
        QFETCH(bool, server);
        testing_support::ScopedTestHome home;
        const QString location = placeCatalogue(home, server, standardCatalogue);
        MasterTypeSelection s;
        s.setDatabasePath(location);
        QVector<MasterTypeRow> rows;
        QVERIFY(s.listRows(rows));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].Id, 5);
        QCOMPARE(rows[1].Description, QString("Speedometer 0-60 km/h"));
        QCOMPARE(rows[2].Id, 2);
    }

    void fetchByIdReadsColumnsAndPicture_data() { engineRows(); }
    void fetchByIdReadsColumnsAndPicture()
    {
        QFETCH(bool, server);
        testing_support::ScopedTestHome home;
        MasterTypeSelection s;
        s.setDatabasePath(placeCatalogue(home, server, standardCatalogue));
        QVERIFY(s.fetchById(7));
        QCOMPARE(s.Results.SelectedId, 7);
        QCOMPARE(s.Results.HasLcd, 0);
        QCOMPARE(s.Results.KValueMax, 60000.25);
        QCOMPARE(s.Results.CalculateThreshold, 1);
        QCOMPARE(s.result().Picture.size(), QSize(16, 8));
    }

    // The sensor filter says "[ID]" for the column "id"; the group filter
    // holds a literal; the sort an order number.
    void sensorGroupFilterAndKeyFilter_data() { engineRows(); }
    void sensorGroupFilterAndKeyFilter()
    {
        QFETCH(bool, server);
        testing_support::ScopedTestHome home;
        SensorRecordset rs;
        rs.setDatabasePath(placeCatalogue(home, server, standardCatalogue));
        rs.m_filter = "([Gruppe] = 'Temperaturgeber')";
        rs.m_sort = "[Bestellnummer] ASC";
        QVERIFY2(rs.open(), qPrintable(rs.errorText()));
        QCOMPARE(rs.m_id, 9);
        QVERIFY(rs.moveNext());
        QCOMPARE(rs.m_id, 17);
        QVERIFY(!rs.moveNext());
        rs.setFilterById(4);
        QVERIFY(rs.requery());
        QCOMPARE(rs.m_Bestellnummer, QString("P-1"));
    }

    void addChangeAndDeleteSensor_data() { engineRows(); }
    void addChangeAndDeleteSensor()
    {
        QFETCH(bool, server);
        testing_support::ScopedTestHome home;
        SensorRecordset rs(true);
        rs.setDatabasePath(placeCatalogue(home, server, standardCatalogue));
        QVERIFY(rs.open());
        rs.addNew();
        rs.m_Gruppe = "Benutzerdefiniert";
        rs.m_Name = "Own";
        rs.m_XWerte = "0;100";
        QVERIFY2(rs.update(), qPrintable(rs.errorText()));
        rs.setFilterById(18); // the largest key plus one
        QVERIFY(rs.requery());
        QCOMPARE(rs.m_Name, QString("Own"));
        QVERIFY(rs.edit());
        rs.m_Name = "Own, changed";
        QVERIFY2(rs.update(), qPrintable(rs.errorText()));
        QVERIFY(rs.requery());
        QCOMPARE(rs.m_Name, QString("Own, changed"));
        QVERIFY(rs.remove());
        QVERIFY(rs.requery());
        QVERIFY(rs.isBOF() && rs.isEOF());
    }

    // Two benches load sensor 17; the second to store its change is refused,
    // naming the sensor, and what the first stored stays.
    void laterChangeOfAChangedSensorIsRefused_data() { engineRows(); }
    void laterChangeOfAChangedSensorIsRefused()
    {
        QFETCH(bool, server);
        testing_support::ScopedTestHome home;
        const QString location = placeCatalogue(home, server, standardCatalogue);
        SensorRecordset first(true), second(true);
        for (SensorRecordset *bench : {&first, &second}) {
            bench->setDatabasePath(location);
            bench->setFilterById(17);
            QVERIFY(bench->open());
            QVERIFY(bench->edit());
            bench->releaseResult(); // as the program does before it writes
        }
        second.m_Name = "Second bench";
        QVERIFY2(second.update(), qPrintable(second.errorText()));
        first.m_Name = "First bench";
        QVERIFY(!first.update());
        QVERIFY(first.changedElsewhere());
        QCOMPARE(first.errorText(), loadTranslatedString(5910).arg("Sensor 17"));
        QVERIFY(first.requery());
        QCOMPARE(first.m_Name, QString("Second bench"));
        // Loaded afresh, the change goes through.
        QVERIFY(first.edit());
        first.m_Name = "First bench";
        QVERIFY2(first.update(), qPrintable(first.errorText()));
        QVERIFY(second.requery());
        QCOMPARE(second.m_Name, QString("First bench"));
    }

    void changeOfADeletedSensorIsRefused_data() { engineRows(); }
    void changeOfADeletedSensorIsRefused()
    {
        QFETCH(bool, server);
        testing_support::ScopedTestHome home;
        const QString location = placeCatalogue(home, server, standardCatalogue);
        SensorRecordset first(true), second(true);
        for (SensorRecordset *bench : {&first, &second}) {
            bench->setDatabasePath(location);
            bench->setFilterById(4);
            QVERIFY(bench->open());
        }
        QVERIFY(first.edit());
        first.releaseResult();
        QVERIFY(second.remove());
        QVERIFY(!first.update());
        QCOMPARE(first.errorText(), loadTranslatedString(5911).arg("Sensor 4"));
    }

    // Two benches adding at the same time: every sensor is stored, each
    // under a key of its own.
    void simultaneousAddsLoseNothing_data() { engineRows(); }
    void simultaneousAddsLoseNothing()
    {
        QFETCH(bool, server);
        testing_support::ScopedTestHome home;
        const QString location = placeCatalogue(home, server, standardCatalogue);
        constexpr int PerBench = 15;
        QStringList failures[2];
        QThread *benches[2];
        for (int b = 0; b < 2; ++b) {
            benches[b] = QThread::create([&, b] {
                SensorRecordset table(true);
                table.setDatabasePath(location);
                if (!table.open()) {
                    failures[b] << table.errorText();
                    return;
                }
                for (int i = 0; i < PerBench; ++i) {
                    table.addNew();
                    table.m_Gruppe = "Benutzerdefiniert";
                    table.m_Name = QString("bench %1 sensor %2").arg(b).arg(i);
                    if (!table.update())
                        failures[b] << table.errorText();
                }
            });
            benches[b]->start();
        }
        for (QThread *t : benches) {
            QVERIFY(t->wait(60000));
            delete t;
        }
        QCOMPARE(failures[0] + failures[1], QStringList());
        SensorRecordset all;
        all.setDatabasePath(location);
        QSet<int> keys;
        QSet<QString> names;
        QVERIFY(all.open());
        QVERIFY(all.readColumns({"id", "Name"}, [&](const QSqlQuery &q) {
            keys.insert(q.value(0).toInt());
            names.insert(q.value(1).toString());
        }));
        QCOMPARE(keys.size(), 3 + 2 * PerBench);
        QCOMPARE(names.size(), 3 + 2 * PerBench);
    }

    void schemaProblemNamesTheColumn_data()
    {
        QTest::addColumn<bool>("server");
        QTest::addColumn<QString>("omit");
        QTest::addColumn<QString>("retype");
        QTest::addColumn<QString>("expected");
        for (const bool server : {false, true}) {
            const char *engine = server ? "postgresql" : "sqlite";
            QTest::addRow("%s, column missing", engine) << server << "K-Wert_Unit" << "" << "\"K-Wert_Unit\"";
            QTest::addRow("%s, number column of text", engine) << server << "" << "ScaleMax" << "\"ScaleMax\"";
            QTest::addRow("%s, table missing", engine) << server << "" << "" << "\"RixData\"";
        }
    }
    void schemaProblemNamesTheColumn()
    {
        QFETCH(bool, server);
        QFETCH(QString, omit);
        QFETCH(QString, retype);
        QFETCH(QString, expected);
        testing_support::ScopedTestHome home;
        const QString location = placeCatalogue(home, server, [&](const QString &file) {
            if (omit.isEmpty() && retype.isEmpty()) {
                createSensorTable(file);
                return;
            }
            TableOptions options;
            options.omitColumn = omit;
            options.retypeColumn = retype;
            options.retypeAs = "TEXT";
            createMasterTable(file, options);
        });
        MasterTypeRecordset rs;
        rs.setDatabasePath(location);
        QVERIFY(!rs.open());
        QVERIFY2(rs.errorText().contains(expected), qPrintable(rs.errorText()));
        QVERIFY(rs.badFile());
    }

    // A server that goes away between two queries: the next one fails with
    // the catalogue's message, no hang.
    void serverGoneBetweenQueries()
    {
        SKALERON_NEED_PG_SERVER();
        testing_support::ScopedTestHome home;
        SensorRecordset rs;
        const QString url = placeCatalogue(home, true, standardCatalogue);
        rs.setDatabasePath(url);
        QVERIFY(rs.open());
        const QString database = url.section('/', -1);
        QVERIFY(pg_server::exec("postgres", {QString("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                                     "WHERE datname = '%1'").arg(database)}));
        QVERIFY(!rs.requery());
        const QString expected = loadTranslatedString(5205).arg(url, QString());
        QVERIFY2(rs.errorText().startsWith(expected), qPrintable(rs.errorText()));
        QVERIFY(!rs.errorText().contains('\n'));
    }

    void unreachableServerIsOneLine_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("badAddress");
        QTest::newRow("no such host") << "postgresql://no-such-host.invalid/cat" << 5900 << 0 << false;
        QTest::newRow("no server on the socket") << "postgresql://%2Fnonexistent%2Fsocket/cat" << 5900 << 0 << false;
        QTest::newRow("password in the address") << "postgresql://bench:secret@host/cat" << 5901 << 5904 << true;
        QTest::newRow("no database") << "postgresql://host/" << 5901 << 5902 << true;
        QTest::newRow("bad port") << "postgresql://host:99999/cat" << 5901 << 5905 << true;
    }
    void unreachableServerIsOneLine()
    {
        QFETCH(QString, url);
        QFETCH(int, message);
        QFETCH(int, reason);
        QFETCH(bool, badAddress);
        const QString expected = loadTranslatedString(message).arg(url, reason ? loadTranslatedString(reason) : QString());
        testing_support::MessageRecorder messages;
        MasterTypeRecordset rs;
        rs.setDatabasePath(url);
        QVERIFY(!rs.open());
        QVERIFY2(rs.errorText().startsWith(expected), qPrintable(rs.errorText()));
        QVERIFY(!rs.errorText().contains('\n'));
        QCOMPARE(rs.badFile(), badAddress);
    }

    void addressIsReadAsLibpqReadsIt_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("database");
        QTest::newRow("socket folder") << "postgresql://%2Frun%2Fpg/cat" << "" << "/run/pg" << -1 << "cat";
        QTest::newRow("user, host, port") << "postgresql://bench@srv:5433/cat" << "bench" << "srv" << 5433 << "cat";
        QTest::newRow("IPv6 host") << "postgres://[::1]:5432/cat" << "" << "::1" << 5432 << "cat";
        QTest::newRow("no host") << "postgresql:///cat" << "" << "" << -1 << "cat";
    }
    void addressIsReadAsLibpqReadsIt()
    {
        QFETCH(QString, url);
        catalogue_address::Server s;
        QString reason;
        QVERIFY2(catalogue_address::parseServer(url, &s, &reason), qPrintable(reason));
        QTEST(s.user, "user");
        QTEST(s.host, "host");
        QTEST(s.port, "port");
        QTEST(s.database, "database");
    }

    void bracketsBecomeQuotedNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("key filter, server spelling") << "[ID] = 17" << "\"id\" = 17";
        QTest::newRow("literal untouched") << "([Gruppe] = '[x]')" << "(\"Gruppe\" = '[x]')";
        QTest::newRow("doubled quote in literal") << "[Name] = 'it''s [y]'" << "\"Name\" = 'it''s [y]'";
        QTest::newRow("name with a hyphen") << "[K-Wert_Min] ASC" << "\"K-Wert_Min\" ASC";
    }
    void bracketsBecomeQuotedNames()
    {
        QFETCH(QString, text);
        QTEST(catalogue_sql::forEngine(text, catalogue_sql::Engine::Postgres, {{"id", "id"}}), "expected");
    }
};

SKALERON_TEST(CatalogueEnginesTest)

#include "CatalogueEnginesTest.moc"
