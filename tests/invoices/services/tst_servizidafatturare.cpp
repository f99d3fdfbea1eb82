// The services supplied brought into an invoice: all those not invoiced
// listed and ticked, the unticked ones left for later, each imported one a
// line "dd/mm/yyyy – Servizi" at its amount; a service goes on one invoice
// only (draft or issued), a line taken off a draft frees it, two desks never
// both keep it, and the services file is never changed.
#include "InvoiceDesk.h"
#include "TestEnv.h"
#include "core/platform/Clock.h"
#include "invoices/archive/InvoiceStore.h"
#include "invoices/card/Fatture.h"
#include "invoices/services/ServiziDaFatturare.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

QByteArray service(const char *date, const char *what, const char *amount) {
    Record r(Archives::services());
    r.set("Data", QString::fromLatin1(date));
    r.set("Ora", QStringLiteral("09:00"));
    r.set("Servizi", QString::fromUtf8(what));
    r.set("Agente", QStringLiteral("Bianchi"));
    r.set("Importo", QString::fromLatin1(amount));
    return r.bytes();
}

const QString kServices = Archives::servicesFileName(InvoiceDesk::Person);

} // namespace

class TstServiziDaFatturare : public QObject {
    Q_OBJECT
    std::unique_ptr<ScreenSeams> seams;
    QByteArray servicesBytes;

    // What the services screen lists when cmdServizi opens it (date and
    // services of each line, ticked or not), after steps on it.
    QStringList openServices(TfrmFatture &card, const std::function<void(TfrmServiziDaFatturare *)> &steps) {
        QStringList listed;
        whenModal([&](QWidget *w) {
            auto *screen = qobject_cast<TfrmServiziDaFatturare *>(w);
            QVERIFY(screen);
            for (int i = 0; i < screen->lstServizi->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *item = screen->lstServizi->topLevelItem(i);
                listed << item->text(0) + QLatin1Char(' ') + item->text(1) + QLatin1Char(' ') +
                              item->text(2) +
                              (item->checkState(0) == Qt::Checked ? QStringLiteral(" [x]")
                                                                  : QStringLiteral(" [ ]"));
            }
            steps(screen);
            if (screen->isVisible())
                screen->reject();
        });
        card.cmdServizi->click();
        return listed;
    }

    static void untick(TfrmServiziDaFatturare *screen, int row) {
        screen->lstServizi->topLevelItem(row)->setCheckState(0, Qt::Unchecked);
    }

    static QStringList lineTexts(const TfrmFatture &card) {
        QStringList out;
        for (const InvoiceLine &line : card.shownInvoice().lines)
            out << line.description + QStringLiteral(" | ") + line.unitPrice.text();
        return out;
    }

private slots:
    void init() {
        seams = std::make_unique<ScreenSeams>();
        Clock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(9, 30)));
        QVERIFY(InvoiceDesk::writeCompany(seams->folder.path()));
        QVERIFY(InvoiceDesk::writeClients(seams->folder.path()));
        servicesBytes = service("02/03/2026", "Pulizia uffici", "120,00") +
                        service("05/03/2026", "Lavaggio vetri", "45,5") +
                        service("09/03/2026", "Sanificazione", "12,345") +
                        service("12/03/2026", "Scritto altrove", "12.50"); // a dot: not an amount we can read
        seams->folder.write(kServices, servicesBytes);
    }
    void cleanup() {
        QCOMPARE(seams->folder.read(kServices), servicesBytes); // never changed
        Clock::setFixed(QDateTime());
        seams.reset();
    }

    void importedOnceAndFreedByRemovingTheLine() {
        TfrmFatture card;
        QVERIFY(card.startForClient(InvoiceDesk::Person));
        QString leftOut;
        QStringList listed = openServices(card, [&](TfrmServiziDaFatturare *s) {
            QCOMPARE(s->lblTotale->text(), QStringLiteral("Totale da importare: 177,85"));
            untick(s, 1);
            QCOMPARE(s->lblTotale->text(), QStringLiteral("Totale da importare: 132,35"));
            leftOut = s->lblEscluse->text();
            s->cmdImporta->click();
        });
        QCOMPARE(listed,
                 (QStringList{"02/03/2026 Pulizia uffici 120,00 [x]", "05/03/2026 Lavaggio vetri 45,50 [x]",
                              "09/03/2026 Sanificazione 12,35 [x]"}));
        QCOMPARE(leftOut, QStringLiteral("Servizi non elencati perché il loro importo non è leggibile: 1."));
        QCOMPARE(lineTexts(card), (QStringList{QStringLiteral("02/03/2026 \u2013 Pulizia uffici | 120,00"),
                                               QStringLiteral("09/03/2026 \u2013 Sanificazione | 12,35")}));
        QCOMPARE(card.lblImponibile->text(), QStringLiteral("132,35"));

        // Not saved yet: what the screen holds is not offered again.
        listed = openServices(card, [](TfrmServiziDaFatturare *) {});
        QCOMPARE(listed, QStringList{"05/03/2026 Lavaggio vetri 45,50 [x]"});

        card.cmdSalva->click();
        const qint64 first = card.record();
        QCOMPARE(first, qint64(1));

        // Another invoice for the same client: the saved draft holds two.
        TfrmFatture other;
        QVERIFY(other.startForClient(InvoiceDesk::Person));
        listed = openServices(other, [](TfrmServiziDaFatturare *) {});
        QCOMPARE(listed, QStringList{"05/03/2026 Lavaggio vetri 45,50 [x]"});

        // The line taken off the draft frees its service once the draft is saved.
        card.lstRighe->setCurrentItem(card.lstRighe->topLevelItem(0));
        card.cmdRimuoviRiga->click();
        card.cmdSalva->click();
        listed = openServices(other, [](TfrmServiziDaFatturare *) {});
        QCOMPARE(listed, (QStringList{"02/03/2026 Pulizia uffici 120,00 [x]",
                                      "05/03/2026 Lavaggio vetri 45,50 [x]"}));

        // Issued, the invoice keeps its service for good.
        card.cmdEmetti->click();
        QVERIFY(card.isIssued());
        listed = openServices(other, [](TfrmServiziDaFatturare *) {});
        QCOMPARE(listed, (QStringList{"02/03/2026 Pulizia uffici 120,00 [x]",
                                      "05/03/2026 Lavaggio vetri 45,50 [x]"}));
    }

    // Two desks import the same service into two drafts: the first to save
    // keeps it, the second is told and saves nothing.
    void twoDesksNeverBothKeepAService() {
        TfrmFatture first, second;
        QVERIFY(first.startForClient(InvoiceDesk::Person));
        QVERIFY(second.startForClient(InvoiceDesk::Person));
        const auto importAll = [this](TfrmFatture &card) {
            openServices(card, [](TfrmServiziDaFatturare *s) { s->cmdImporta->click(); });
            QCOMPARE(card.shownInvoice().lines.size(), 3);
        };
        importAll(first);
        importAll(second);
        first.cmdSalva->click();
        QCOMPARE(first.record(), qint64(1));

        seams->messages.clear();
        second.cmdSalva->click();
        QCOMPARE(second.record(), qint64(0));
        QCOMPARE(seams->messages.shown.size(), 1);
        QCOMPARE(seams->messages.shown.first().kind, MessageKind::Warning);
        QVERIFY(seams->messages.lastText().contains(QStringLiteral("05/03/2026 \u2013 Lavaggio vetri")));
        QCOMPARE(QFile(InvoiceStore::headersPath()).size(), qint64(Archives::invoices().size()));

        // With those lines taken off, the second draft saves.
        while (second.lstRighe->topLevelItemCount() > 0) {
            second.lstRighe->setCurrentItem(second.lstRighe->topLevelItem(0));
            second.cmdRimuoviRiga->click();
        }
        second.cmdSalva->click();
        QCOMPARE(second.record(), qint64(2));
    }

    // Nothing left to invoice, or no client chosen: told, and no list opens.
    void nothingToImportIsTold() {
        TfrmFatture card;
        seams->messages.clear();
        {
            NoModalExpected none;
            card.cmdServizi->click(); // a new draft has no client
        }
        QVERIFY(seams->messages.lastText().contains(QStringLiteral("scegliere prima il cliente")));
        QVERIFY(card.startForClient(InvoiceDesk::Business)); // no services file at all
        {
            NoModalExpected none;
            card.cmdServizi->click();
        }
        QCOMPARE(seams->messages.lastText(), TfrmServiziDaFatturare::nothingToInvoiceText());
    }
};

QTEST_MAIN(TstServiziDaFatturare)
#include "tst_servizidafatturare.moc"
