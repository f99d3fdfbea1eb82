// The exchange system's receipts read back: each kind moves the invoice whose
// file it answers to its state, and is kept beside the e-invoice; a file that
// is not a receipt, fails its schema, answers no issued invoice or cannot be
// kept changes nothing at all.
#include "InvoiceDesk.h"
#include "ReadOnly.h"
#include "ReceiptFixtures.h"
#include "TestEnv.h"
#include "invoices/archive/InvoiceStore.h"
#include "invoices/einvoice/EInvoiceFile.h"
#include "invoices/issue/Issue.h"
#include "invoices/receipts/ReceiptImport.h"
#include "invoices/receipts/ReceiptState.h"
#include "invoices/receipts/ReceiptXml.h"
#include "invoices/settings/InvoiceSettings.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QtTest>

#include <memory>

using Make = QByteArray (*)(const QString &);

class TstReceipts : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void schemasAreThePublishedOnes();
    void eachReceiptMovesItsInvoice_data();
    void eachReceiptMovesItsInvoice();
    void aFileThatIsNoReceiptChangesNothing_data();
    void aFileThatIsNoReceiptChangesNothing();
    void theStateDoesNotDependOnTheOrderRead();
    void aReadOnlyFolderKeepsNothing();

private:
    // Record 1: the business (FPR12, file _00001); record 2: the public office (FPA12, _00002).
    static QString businessFile() { return QStringLiteral("IT01234567897_00001.xml"); }
    static QString officeFile() { return QStringLiteral("IT01234567897_00002.xml"); }
    QString receiptAt(const QString &name, const QByteArray &bytes) {
        const QString path = inbox->path() + QLatin1Char('/') + name;
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return path;
    }
    QMap<QString, QByteArray> everything() const {
        QMap<QString, QByteArray> files;
        QDirIterator it(folder->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            files.insert(path, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
        }
        return files;
    }

    std::unique_ptr<TempProgramFolder> folder;
    std::unique_ptr<QTemporaryDir> inbox; // where the user downloaded the receipts
};

void TstReceipts::init() {
    folder = std::make_unique<TempProgramFolder>();
    inbox = std::make_unique<QTemporaryDir>();
    QVERIFY(InvoiceDesk::writeCompany(folder->path()));
    for (const Invoice &draft : {Samples::business(), Samples::publicOffice()}) {
        qint64 record = 0;
        QVERIFY(InvoiceStore::saveDraft(draft, record));
        QVERIFY(Issue::draft(record, InvoiceSettings::seller(), InvoiceSettings::nextProgressive()).issued());
    }
    QCOMPARE(InvoiceStore::load(1)->fileName, businessFile());
    QCOMPARE(InvoiceStore::load(2)->fileName, officeFile());
}

void TstReceipts::cleanup() {
    inbox.reset();
    folder.reset();
}

void TstReceipts::schemasAreThePublishedOnes() {
    const auto sum = [](const QByteArray &b) {
        return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex();
    };
    QCOMPARE(sum(ReceiptXml::businessSchemaBytes()),
             QByteArray("24f91e8dd3839fee76b06cfd3dbbca74c71822fe6d2b66545d065a313ded7359"));
    QCOMPARE(sum(ReceiptXml::publicSchemaBytes()),
             QByteArray("6885c70b10593a42a1278fd4bb90386fa47b6c62a8557b80c71a1a0bf215ea6d"));
}

void TstReceipts::eachReceiptMovesItsInvoice_data() {
    QTest::addColumn<Make>("make");
    QTest::addColumn<bool>("office");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("told");
    using namespace ReceiptFixtures;
    QTest::newRow("RC business") << Make(delivered) << false << "RC"
                                 << "Consegnata" << QStringList{"il 16/03/2026"};
    QTest::newRow("NS two errors") << Make(rejected) << false << "NS"
                                   << "Scartata"
                                   << QStringList{"Errore 00311: 1.1.4 CodiceDestinatario non valido",
                                                  "Suggerimento: Verificare il codice destinatario",
                                                  "Errore 00423"};
    QTest::newRow("MC business") << Make(notDelivered) << false << "MC"
                                 << "Non consegnata" << QStringList{"area riservata"};
    QTest::newRow("RC office") << Make(paDelivered) << true << "RC"
                               << "Consegnata" << QStringList{};
    QTest::newRow("NS office") << Make(paRejected) << true << "NS"
                               << "Scartata" << QStringList{"Errore 00305"};
    QTest::newRow("MC office") << Make(paNotDelivered) << true << "MC"
                               << "Non consegnata" << QStringList{};
    QTest::newRow("NE accepted") << Make([](const QString &f) { return paOutcome(f, true); }) << true << "NE"
                                 << "Accettata" << QStringList{};
    QTest::newRow("NE refused") << Make([](const QString &f) { return paOutcome(f, false); }) << true << "NE"
                                << "Rifiutata" << QStringList{"Manca il codice CIG"};
    QTest::newRow("DT") << Make(paTermsElapsed) << true << "DT"
                        << "Decorrenza termini" << QStringList{};
}

void TstReceipts::eachReceiptMovesItsInvoice() {
    QFETCH(Make, make);
    QFETCH(bool, office);
    QFETCH(QString, type);
    QFETCH(QString, state);
    QFETCH(QStringList, told);
    const QString invoiceFile = office ? officeFile() : businessFile();
    const qint64 record = office ? 2 : 1, other = office ? 1 : 2;
    const QString name = invoiceFile.left(19) + QLatin1Char('_') + type + QStringLiteral("_001.xml");
    const QByteArray bytes = make(invoiceFile);

    const QList<ReceiptImportLine> lines = ReceiptImport::run({receiptAt(name, bytes)});
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].applied, qPrintable(lines[0].detail));
    QCOMPARE(lines[0].file, name);
    QCOMPARE(lines[0].invoice, QStringLiteral("%1/2026").arg(record));
    QCOMPARE(lines[0].state, state);
    for (const QString &words : told)
        QVERIFY2(lines[0].detail.contains(words), qPrintable(lines[0].detail));

    QCOMPARE(ReceiptState::stateOf(record), state);
    QCOMPARE(ReceiptState::stateOf(other), QStringLiteral("Emessa"));
    QCOMPARE(ReceiptState::states()->value(record), state);
    QVERIFY(!ReceiptState::states()->contains(other));
    // Kept beside the e-invoice, byte for byte, for the accountant.
    QCOMPARE(folder->read(QStringLiteral("Fatture_Elettroniche/2026/") + name), bytes);
    const QList<ReceiptState::Entry> entries = *ReceiptState::of(record);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].receipt, name);
    QCOMPARE(entries[0].kind, type);
    QCOMPARE(entries[0].fileName, invoiceFile);
    QCOMPARE(entries[0].identifier, QStringLiteral("4711"));
}

void TstReceipts::aFileThatIsNoReceiptChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    using namespace ReceiptFixtures;
    const QByteArray rc = delivered(businessFile());
    QTest::newRow("not XML") << "IT01234567897_00001_RC_001.xml" << QByteArray("%PDF-1.4 ricevuta")
                             << "non è un documento XML";
    QTest::newRow("cut short") << "IT01234567897_00001_RC_001.xml" << rc.left(rc.size() / 2)
                               << "non è un documento XML";
    QTest::newRow("an invoice, not a receipt")
        << "IT01234567897_00001.xml" << QByteArray() << "non è una ricevuta"; // the e-invoice itself
    QTest::newRow("metadata file") << "IT01234567897_00001_MT_001.xml"
                                   << notice(Business, "FileMetadati",
                                             head(businessFile()) +
                                                 "<CodiceDestinatario>M5UXCR1</CodiceDestinatario>"
                                                 "<Formato>FPR12</Formato><TentativiInvio>1"
                                                 "</TentativiInvio><MessageId>1</MessageId>")
                                   << "non cambia lo stato";
    QTest::newRow("no hash") << "IT01234567897_00001_RC_001.xml"
                             << QByteArray(rc).replace(hash(), QByteArray()) << "non è conforme allo schema";
    QTest::newRow("outcome EC03") << "IT01234567897_00002_NE_001.xml"
                                  << paOutcome(officeFile(), true).replace("EC01", "EC03")
                                  << "non è conforme allo schema";
    QTest::newRow("rejection without errors")
        << "IT01234567897_00001_NS_001.xml"
        << notice(Business, "RicevutaScarto",
                  head(businessFile()) + hash() +
                      "<DataOraRicezione>2026-03-16T09:12:00Z</DataOraRicezione><ListaErrori/>"
                      "<MessageId>2</MessageId>")
        << "non è conforme allo schema";
    QTest::newRow("no such invoice") << "IT01234567897_00099_RC_001.xml"
                                     << delivered(QStringLiteral("IT01234567897_00099.xml"))
                                     << "Nessuna fattura";
    QTest::newRow("another company's file")
        << "IT09876543210_00001_RC_001.xml" << delivered(QStringLiteral("IT09876543210_00001.xml"))
        << "Nessuna fattura";
    QTest::newRow("name of another invoice") << "IT01234567897_00002_RC_001.xml" << rc << "non corrisponde";
    QTest::newRow("name of another type") << "IT01234567897_00001_NS_001.xml" << rc << "non corrisponde";
}

void TstReceipts::aFileThatIsNoReceiptChangesNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    if (bytes.isEmpty())
        bytes = folder->read(QStringLiteral("Fatture_Elettroniche/2026/") + businessFile());
    const auto before = everything();
    const QList<ReceiptImportLine> lines = ReceiptImport::run({receiptAt(name, bytes)});
    QCOMPARE(lines.size(), 1);
    QVERIFY(!lines[0].applied);
    QVERIFY2(lines[0].detail.contains(reason), qPrintable(lines[0].detail));
    QCOMPARE(everything(), before);
    QCOMPARE(ReceiptState::stateOf(1), QStringLiteral("Emessa"));
    QCOMPARE(ReceiptState::stateOf(2), QStringLiteral("Emessa"));
}

void TstReceipts::theStateDoesNotDependOnTheOrderRead() {
    using namespace ReceiptFixtures;
    // The office's answer read before the delivery it follows; then the delivery again.
    const QString outcome =
        receiptAt(QStringLiteral("IT01234567897_00002_NE_001.xml"), paOutcome(officeFile(), true));
    const QString delivery =
        receiptAt(QStringLiteral("IT01234567897_00002_RC_001.xml"), paDelivered(officeFile()));
    const QList<ReceiptImportLine> lines = ReceiptImport::run({outcome, delivery, delivery});
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].applied && lines[1].applied);
    QVERIFY(!lines[2].applied);
    QVERIFY2(lines[2].detail.contains(QStringLiteral("già importata")), qPrintable(lines[2].detail));
    QCOMPARE(lines[1].state, QStringLiteral("Accettata"));
    QCOMPARE(ReceiptState::stateOf(2), QStringLiteral("Accettata"));
    QCOMPARE(ReceiptState::of(2)->size(), 2);

    // A notice saved under a name of the user's keeps the exchange system's form in the folder.
    const QString renamed = receiptAt(QStringLiteral("ricevuta consegna.xml"), delivered(businessFile()));
    const ReceiptImportLine line = ReceiptImport::run({renamed}).value(0);
    QVERIFY2(line.applied, qPrintable(line.detail));
    QCOMPARE(ReceiptState::of(1)->value(0).receipt, QStringLiteral("IT01234567897_00001_RC_001.xml"));
    QCOMPARE(folder->read(QStringLiteral("Fatture_Elettroniche/2026/IT01234567897_00001_RC_001.xml")),
             delivered(businessFile()));
}

void TstReceipts::aReadOnlyFolderKeepsNothing() {
    const QString path = receiptAt(QStringLiteral("IT01234567897_00001_RC_001.xml"),
                                   ReceiptFixtures::delivered(businessFile()));
    const auto before = everything();
    ReceiptImportLine line;
    // Read as another user (in root's group): the folders above must let it through.
    const auto open = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                      QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                      QFileDevice::ExeOther;
    QVERIFY(QFile::setPermissions(folder->path(), open) && QFile::setPermissions(inbox->path(), open));
    {
        ReadOnlyFolder readOnly(folder->path() + QStringLiteral("Fatture_Elettroniche/2026"));
        if (!readOnly.holds())
            QSKIP("this machine cannot make a folder read-only");
        line = ReceiptImport::run({path}).value(0);
    }
    QVERIFY(!line.applied);
    QVERIFY2(line.detail.contains(QStringLiteral("non si può copiare")), qPrintable(line.detail));
    QCOMPARE(everything(), before);
    QCOMPARE(ReceiptState::stateOf(1), QStringLiteral("Emessa"));
}

QTEST_GUILESS_MAIN(TstReceipts)
#include "tst_receipts.moc"
