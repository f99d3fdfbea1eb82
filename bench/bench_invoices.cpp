// The invoices' two speed figures, printed as the rows of bench/README.md:
// - issuing an invoice of 200 lines through Issue::draft, and apart from it
//   its file writes (the XML through the whole-file writer, the numbers'
//   append and the header written over), so what issuing costs beyond them
//   is the difference;
// - the list of invoices (TfrmElencoFatture made, shown and filled) on a
//   generated Fatture.pro of 10 000 headers, against one read of that file;
// - the month's invoices from 200 contracts: the list shown (Mostra) against
//   one read of the files it reads, and the 200 drafts issued as Emetti bozze
//   does (each through the checks, the schema, its XML, its numbers, its
//   header and its courtesy copy) against the same files written apart.
#include "ArchiveGenerator.h"
#include "core/files/WholeFileWriter.h"
#include "core/platform/ProgramFolder.h"
#include "core/records/Archives.h"
#include "core/records/RecordFile.h"
#include "invoices/archive/InvoiceRecord.h"
#include "invoices/archive/InvoiceStore.h"
#include "invoices/billing/BillingData.h"
#include "invoices/card/DraftIssuing.h"
#include "invoices/einvoice/InvoiceXml.h"
#include "invoices/einvoice/Totals.h"
#include "invoices/issue/Issue.h"
#include "invoices/list/ElencoFatture.h"
#include "invoices/periodic/FatturazionePeriodica.h"
#include "invoices/print/CourtesyCopy.h"
#include "invoices/settings/InvoiceSettings.h"
#include "core/settings/IniFile.h"
#include "ui/lists/ListPanel.h"
#include "ui/platform/Messages.h"
#include "ui/lists/RecordListModel.h"
#include "ui/lists/RecordListView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int Runs = 7;

double medianOf(QList<double> runs) {
    std::sort(runs.begin(), runs.end());
    return runs.at(runs.size() / 2);
}

double msSince(const QElapsedTimer &t) { return t.nsecsElapsed() / 1e6; }

Seller company() {
    Seller s;
    s.name = QStringLiteral("Splendor Pulizie S.r.l.");
    s.vatNumber = QStringLiteral("01234567897");
    s.taxCode = QStringLiteral("01234567897");
    s.street = QStringLiteral("Via dei Mille 12");
    s.postcode = QStringLiteral("20121");
    s.town = QStringLiteral("Milano");
    s.province = QStringLiteral("MI");
    s.iban = QStringLiteral("IT60X0542811101000000123456");
    s.bank = QStringLiteral("Banca Popolare");
    return s;
}

// A condominium's month of services: 200 lines at 22%.
Invoice bigDraft() {
    Invoice invoice;
    invoice.date = QDate(2026, 11, 30);
    invoice.due = invoice.date.addDays(30);
    Buyer &b = invoice.buyer;
    b.name = QStringLiteral("Condominio Via Verdi 8");
    b.taxCode = QStringLiteral("80012345676");
    b.recipientCode = QStringLiteral("0000000");
    b.street = QStringLiteral("Via Verdi 8");
    b.postcode = QStringLiteral("20121");
    b.town = QStringLiteral("Milano");
    b.province = QStringLiteral("MI");
    for (int i = 0; i < 200; ++i) {
        InvoiceLine line;
        line.description = QStringLiteral("%1/11/2026 – Pulizia scale e androne, scala %2")
                               .arg(1 + i % 30, 2, 10, QLatin1Char('0'))
                               .arg(1 + i % 4);
        line.quantity = *Decimal::parse(QStringLiteral("1,5"));
        line.unitPrice =
            *Decimal::parse(QStringLiteral("%1,%2").arg(20 + i % 17).arg(i % 100, 2, 10, QLatin1Char('0')));
        invoice.lines << line;
    }
    return invoice;
}

struct IssueFigures {
    double total = 0, xml = 0, archives = 0;
    qint64 xmlBytes = 0;
};

IssueFigures issueRuns() {
    const Seller seller = company();
    const Invoice draft = bigDraft();
    QList<double> issuing, xmls, archives;
    qint64 xmlBytes = 0;
    for (int run = 0; run < Runs; ++run) {
        qint64 record = 0;
        if (!InvoiceStore::saveDraft(draft, record)) {
            std::fprintf(stderr, "cannot save the draft\n");
            return {};
        }
        QElapsedTimer t;
        t.start();
        const IssueResult issued = Issue::draft(record, seller, 1);
        issuing << msSince(t);
        if (!issued.issued()) {
            std::fprintf(stderr, "the invoice was not issued (%d)\n", int(issued.outcome));
            for (const IssueProblem &p : issued.problems)
                std::fprintf(stderr, "  %s\n", qPrintable(p.message));
            for (const SchemaError &e : issued.schemaErrors)
                std::fprintf(stderr, "  %s\n", qPrintable(e.message));
            return {};
        }

        // The same writes again, on files of their own beside them.
        const InvoiceTotals totals = *Totals::of(issued.invoice);
        const QByteArray xml = InvoiceXml::write(seller, issued.invoice, totals);
        xmlBytes = xml.size();
        const QString xmlCopy = QFileInfo(issued.filePath).absolutePath() + QStringLiteral("/bench_copy.xml");
        t.restart();
        WholeFileWriter writer(xmlCopy);
        const bool written = writer.open() && writer.write(xml) && writer.commit();
        xmls << msSince(t);
        QFile::remove(xmlCopy);

        const QString numbers = ProgramFolder::file(QStringLiteral("bench_numbers.pro"));
        const QString headers = ProgramFolder::file(QStringLiteral("bench_headers.pro"));
        QFile::remove(headers);
        QFile::copy(InvoiceStore::headersPath(), headers);
        Record number(Archives::invoiceNumbers());
        number.set("Anno", QStringLiteral("2026"));
        number.set("Numero", issued.invoice.number);
        Record header(Archives::invoices());
        InvoiceRecord::fillHeader(header, issued.invoice, QString::fromLatin1(InvoiceRecord::Issued),
                                  &totals);
        t.restart();
        RecordFile numbersFile(numbers, Archives::invoiceNumbers().size());
        RecordFile headersFile(headers, Archives::invoices().size());
        const bool stored = numbersFile.open() && numbersFile.append(number.bytes()) && headersFile.open() &&
                            headersFile.overwriteAt(record - 1, header.bytes());
        numbersFile.close();
        headersFile.close();
        archives << msSince(t);
        if (!written || !stored) {
            std::fprintf(stderr, "cannot write the timed copies\n");
            return {};
        }
    }
    return {medianOf(issuing), medianOf(xmls), medianOf(archives), xmlBytes};
}

bool writeInvoiceArchive(const QString &path, int count) {
    static const QStringList clients = {
        "Condominio Aurora",        "Officine Brambilla S.p.A.", "Rossi Mario",
        "Studio Legale Bianchi",    "Comune di Segrate",         "De Luca Anna Maria",
        "Panificio Esposito s.n.c."};
    return writeRecords(path, Archives::invoices(), count, [count](Record &r, int i, QRandomGenerator &rng) {
        const QDate date = QDate(2024, 1, 1).addDays(i * 1000 / count);
        const bool draft = i >= count - 20;
        const qint64 taxable = rng.bounded(5000, 250000);
        const qint64 tax = (taxable * 22 + 50) / 100;
        const auto amount = [](qint64 cents) { return Decimal::fromCents(cents).text(); };
        r.set("Stato", QString::fromLatin1(draft ? InvoiceRecord::Draft : InvoiceRecord::Issued));
        r.set("Numero", draft ? QString() : QString::number(i + 1));
        r.set("Anno", QString::number(date.year()));
        r.set("Data", date.toString(QStringLiteral("dd/MM/yyyy")));
        r.set("Tipo", QString::fromLatin1(i % 50 == 49 ? Invoice::CreditNote : Invoice::Bill));
        r.set("Progressivo", draft ? QString() : QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0')));
        r.set("NomeFile",
              draft ? QString() : QStringLiteral("IT01234567897_%1.xml").arg(i + 1, 5, 10, QLatin1Char('0')));
        r.set("Cliente", QString::number(1 + rng.bounded(2000)));
        r.set("Denominazione", clients[rng.bounded(clients.size())]);
        r.set("PartitaIva", QStringLiteral("12345678903"));
        r.set("Indirizzo", QStringLiteral("Via Roma %1").arg(rng.bounded(1, 200)));
        r.set("CAP", QStringLiteral("20121"));
        r.set("Comune", QStringLiteral("Milano"));
        r.set("Provincia", QStringLiteral("MI"));
        r.set("Nazione", QStringLiteral("IT"));
        r.set("CodiceDestinatario", QStringLiteral("M5UXCR1"));
        r.set("Pagamento", QStringLiteral("MP05"));
        r.set("Giorni", QStringLiteral("30"));
        r.set("Causale", QStringLiteral("Servizi di pulizia del mese"));
        r.set("Imponibile", amount(taxable));
        r.set("Imposta", amount(tax));
        r.set("Totale", amount(taxable + tax));
        r.set("Netto", amount(taxable + tax));
    });
}

double readOnce(const QString &path) {
    QList<double> runs;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer t;
        t.start();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        QByteArray block(4 << 20, Qt::Uninitialized);
        while (f.read(block.data(), block.size()) > 0) {
        }
        runs << msSince(t);
    }
    return medianOf(runs);
}

// A month of an office with 200 contracts: the company, 200 clients with
// their billing data and a monthly contract each, in the program folder.
bool writeContractsDesk(int contracts) {
    const Seller s = company();
    IniFile settings(ProgramFolder::file(QStringLiteral("Contratti.ini")));
    for (const auto &[key, value] : QList<std::pair<QString, QString>>{{"Denominazione", s.name},
                                                                       {"Partita Iva", s.vatNumber},
                                                                       {"Codice Fiscale", s.taxCode},
                                                                       {"Sede Legale", s.town},
                                                                       {"Provincia", s.province},
                                                                       {"CAP", s.postcode},
                                                                       {"Indirizzo", s.street}})
        if (!settings.write(QStringLiteral("Ditta Pulizie"), key, value))
            return false;
    IniFile invoicing(ProgramFolder::file(QStringLiteral("Fatturazione.ini")));
    if (!invoicing.write(QStringLiteral("Fatturazione"), QStringLiteral("IBAN"), s.iban))
        return false;
    // An association's numeric tax code: ten digits and the check digit of a VAT number.
    const auto taxCode = [](int i) {
        const QString digits = QStringLiteral("8%1").arg(i, 9, 10, QLatin1Char('0'));
        int sum = 0;
        for (int k = 0; k < 10; ++k) {
            const int d = digits.at(k).digitValue();
            sum += k % 2 == 0 ? d : (2 * d > 9 ? 2 * d - 9 : 2 * d);
        }
        return digits + QString::number((10 - sum % 10) % 10);
    };
    const bool clients =
        writeRecords(ProgramFolder::file(Archives::clients().fileName()), Archives::clients(), contracts,
                     [&](Record &r, int i, QRandomGenerator &) {
                         r.set("Cliente", QStringLiteral("Condominio Via Verdi %1").arg(i + 1));
                         r.set("CodFisc", taxCode(i));
                         r.set("IndirizzoRes", QStringLiteral("Via Verdi %1").arg(i + 1));
                         r.set("CapRes", QStringLiteral("20121"));
                         r.set("ComuneRes", QStringLiteral("Milano"));
                         r.set("ProvRes", QStringLiteral("MI"));
                     });
    if (!clients)
        return false;
    for (int i = 0; i < contracts; ++i)
        if (!BillingStore::save(BillingStore::proposed(i + 1, {}, taxCode(i), {})))
            return false;
    return writeRecords(ProgramFolder::file(Archives::contracts().fileName()), Archives::contracts(),
                        contracts, [&](Record &r, int i, QRandomGenerator &rng) {
                            r.set("txtNumContratto", QString::number(i + 1));
                            r.set("txtData",
                                  QStringLiteral("%1/01/2025").arg(1 + i % 28, 2, 10, QLatin1Char('0')));
                            r.set("txtCliente", QStringLiteral("Condominio Via Verdi %1").arg(i + 1));
                            r.set("txtCodFiscCli", taxCode(i));
                            r.set("txtPeriodicita", QStringLiteral("mensile"));
                            r.set("txtImpCanone", QStringLiteral("%1,5000").arg(rng.bounded(80, 900)));
                        });
}

struct PeriodicFigures {
    double list = 0, listRead = 0, issuing = 0, writes = 0;
    int listed = 0, issued = 0;
    // The next month's drafts issued without their courtesy copies, against
    // their XML and archive writes: what the copies' drawing costs apart.
    double bare = 0, bareWrites = 0;
    int bareIssued = 0;
};

// Writes a file whole as the program does; its time in ms, -1 when it fails.
double timedWrite(const QString &path, const QByteArray &bytes) {
    QElapsedTimer t;
    t.start();
    WholeFileWriter writer(path);
    if (!(writer.open() && writer.write(bytes) && writer.commit()))
        return -1;
    return msSince(t);
}

// The screen's messages kept, not shown: a benchmark has nobody to press OK.
class KeptMessages : public MessageSink {
public:
    bool show(QWidget *, MessageKind, const QString &text) override {
        last = text;
        return true;
    }
    QString last;
};

PeriodicFigures periodicRun(int contracts) {
    PeriodicFigures f;
    KeptMessages messages;
    Messages::setSink(&messages);
    const auto restore = qScopeGuard([] { Messages::setSink(nullptr); });
    if (!writeContractsDesk(contracts)) {
        std::fprintf(stderr, "cannot write the contracts' folder\n");
        return {};
    }
    // The list: Mostra on a screen made beforehand, against one read of each
    // file it reads.
    TfrmFatturazionePeriodica screen;
    screen.txtPeriodo->setText(QStringLiteral("03/2026"));
    QList<double> listing;
    for (int run = 0; run < Runs; ++run) {
        QElapsedTimer t;
        t.start();
        screen.cmdMostra->click();
        listing << msSince(t);
    }
    f.list = medianOf(listing);
    f.listed = screen.lstContratti->topLevelItemCount();
    for (const QString &name : {Archives::contracts().fileName(), Archives::billingData().fileName(),
                                Archives::clients().fileName()})
        f.listRead += readOnce(ProgramFolder::file(name));

    screen.cmdCrea->click();
    QList<qint64> drafts;
    for (int row = 0; row < f.listed; ++row)
        if (screen.feeAt(row).state == ContractFee::State::Draft)
            drafts << screen.feeAt(row).invoice;
    // Issued one after the other as Emetti bozze does, timed whole.
    QList<IssueResult> results;
    QElapsedTimer t;
    t.start();
    for (qint64 draft : std::as_const(drafts)) {
        const DraftIssuing::Done done = DraftIssuing::issue(draft);
        if (done.result.issued() && done.copyWritten)
            results << done.result;
        else
            std::fprintf(stderr, "%s\n", qPrintable(DraftIssuing::failureText(done.result)));
    }
    f.issuing = msSince(t);
    f.issued = int(results.size());

    // Their writes again, the same bytes on files of their own: the XML and
    // the courtesy copy whole, the numbers appended, the headers written over.
    const QString numbers = ProgramFolder::file(QStringLiteral("bench_numbers.pro"));
    const QString headers = ProgramFolder::file(QStringLiteral("bench_headers.pro"));
    QFile::copy(InvoiceStore::headersPath(), headers);
    for (const IssueResult &r : std::as_const(results)) {
        QFile xml(r.filePath), pdf(CourtesyCopy::path(r.invoice));
        if (!xml.open(QIODevice::ReadOnly) || !pdf.open(QIODevice::ReadOnly))
            return {};
        const QByteArray xmlBytes = xml.readAll(), pdfBytes = pdf.readAll();
        Record number(Archives::invoiceNumbers());
        number.set("Numero", r.invoice.number);
        Record header(Archives::invoices());
        InvoiceRecord::fillHeader(header, r.invoice, QString::fromLatin1(InvoiceRecord::Issued), nullptr);
        const double x = timedWrite(r.filePath + QStringLiteral(".bench"), xmlBytes);
        const double p = timedWrite(pdf.fileName() + QStringLiteral(".bench"), pdfBytes);
        QElapsedTimer a;
        a.start();
        RecordFile numbersFile(numbers, Archives::invoiceNumbers().size());
        RecordFile headersFile(headers, Archives::invoices().size());
        const bool stored = numbersFile.open() && numbersFile.append(number.bytes()) && headersFile.open() &&
                            headersFile.overwriteAt(0, header.bytes());
        numbersFile.close();
        headersFile.close();
        if (x < 0 || p < 0 || !stored)
            return {};
        f.writes += x + p + msSince(a);
        f.bareWrites += x + msSince(a);
    }

    screen.txtPeriodo->setText(QStringLiteral("04/2026"));
    screen.cmdMostra->click();
    screen.cmdCrea->click();
    drafts.clear();
    for (int row = 0; row < screen.lstContratti->topLevelItemCount(); ++row)
        if (screen.feeAt(row).state == ContractFee::State::Draft)
            drafts << screen.feeAt(row).invoice;
    const Seller seller = InvoiceSettings::seller();
    const qint64 progressive = InvoiceSettings::nextProgressive();
    t.restart();
    for (qint64 draft : std::as_const(drafts))
        f.bareIssued += Issue::draft(draft, seller, progressive).issued() ? 1 : 0;
    f.bare = msSince(t);
    // The writes of as many as were issued, as timed above per invoice.
    f.bareWrites = f.issued > 0 ? f.bareWrites * f.bareIssued / f.issued : 0;
    return f;
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    QTemporaryDir dir;
    ProgramFolder::setPath(dir.path());

    const IssueFigures issue = issueRuns();
    if (issue.total == 0)
        return 1;
    const double writes = issue.xml + issue.archives;
    std::printf("| Issuing an invoice of 200 lines (Issue::draft) | %.1f | %.1f (XML %.1f, %lld bytes; "
                "archives %.1f) "
                "| %.1f | 100 | %s |\n",
                issue.total, writes, issue.xml, issue.xmlBytes, issue.archives, issue.total - writes,
                issue.total - writes < 100 ? "yes" : "no");

    // The list on its own folder's archive.
    QTemporaryDir listDir;
    ProgramFolder::setPath(listDir.path());
    const QString headers = InvoiceStore::headersPath();
    if (!writeInvoiceArchive(headers, count)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(headers));
        return 1;
    }
    {
        // The first window shown loads fonts and styles: not the list's cost.
        TfrmElencoFatture warm;
        warm.show();
    }
    const double read = readOnce(headers);
    // Shown and filled: the screen made beforehand, timed from show() to its
    // lines, order and totals; and made and shown, as a list opened from the card is.
    QList<double> showing, making;
    int shown = 0;
    for (int run = 0; run < Runs; ++run) {
        {
            TfrmElencoFatture list;
            QElapsedTimer t;
            t.start();
            list.show();
            showing << msSince(t);
            shown = list.list->lstRecords->listModel()->count();
        }
        QElapsedTimer t;
        t.start();
        TfrmElencoFatture list;
        list.show();
        making << msSince(t);
    }
    const QString file =
        QStringLiteral("%1 invoices, %2 MB").arg(count).arg(QFileInfo(headers).size() / 1e6, 0, 'f', 1);
    for (const auto &[what, ms] : {std::pair{"List of invoices, shown and filled", medianOf(showing)},
                                   std::pair{"List of invoices, made, shown and filled", medianOf(making)}})
        std::printf("| %s | %s | %d lines | %.1f | %.2f | %.2fx | 3x | %s |\n", what, qPrintable(file), shown,
                    ms, read, ms / read, ms / read <= 3 ? "yes" : "no");

    // The month's invoices from the contracts, in a folder of their own.
    QTemporaryDir periodicDir;
    ProgramFolder::setPath(periodicDir.path());
    const PeriodicFigures periodic = periodicRun(200);
    if (periodic.issued == 0)
        return 1;
    std::printf(
        "| Fatture dai contratti: the month's list (Mostra) | 200 contracts | %d lines | %.1f | %.2f | "
        "%.2fx | 3x | %s |\n",
        periodic.listed, periodic.list, periodic.listRead, periodic.list / periodic.listRead,
        periodic.list / periodic.listRead <= 3 ? "yes" : "no");
    std::printf("| Fatture dai contratti: 200 drafts issued (Emetti bozze) | XML and PDF of each | %d issued "
                "| %.1f | "
                "%.1f | %.2fx | 3x | %s |\n",
                periodic.issued, periodic.issuing, periodic.writes, periodic.issuing / periodic.writes,
                periodic.issuing / periodic.writes <= 3 ? "yes" : "no");
    std::printf("| Fatture dai contratti: 200 drafts issued without courtesy copies (Issue::draft) | XML of "
                "each | %d "
                "issued | %.1f | %.1f | %.2fx | 3x | %s |\n",
                periodic.bareIssued, periodic.bare, periodic.bareWrites, periodic.bare / periodic.bareWrites,
                periodic.bare / periodic.bareWrites <= 3 ? "yes" : "no");
    return 0;
}
