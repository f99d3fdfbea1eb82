#include "invoices/payments/Incassi.h"

#include "core/platform/Clock.h"
#include "core/platform/OpenURL.h"
#include "core/platform/ProgramFolder.h"
#include "core/records/Archives.h"
#include "core/records/RecordScan.h"
#include "core/text/Formats.h"
#include "invoices/einvoice/Decimal.h"
#include "invoices/payments/PaymentReminder.h"
#include "invoices/payments/RegistraIncasso.h"
#include "ui/export/ExportGrid.h"
#include "ui/platform/Messages.h"
#include "ui/windows/WindowPlacement.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QStringList headers() {
    return {QStringLiteral("Scadenza"),     QStringLiteral("Fattura n."),     QStringLiteral("Data"),
            QStringLiteral("Cliente"),      QStringLiteral("Netto a pagare"), QStringLiteral("Incassato"),
            QStringLiteral("Da incassare"), QStringLiteral("Ritardo")};
}

QString lateText(const Receivable &r) {
    if (!r.isOverdue())
        return QString();
    return r.daysLate == 1 ? QStringLiteral("scaduta da 1 giorno")
                           : QStringLiteral("scaduta da %1 giorni").arg(r.daysLate);
}

// A row's cells, shared by the grid and the export.
QStringList cells(const Receivable &r) {
    return {Formats::dateText(r.due),          r.number,
            Formats::dateText(r.date),         r.client,
            Money::text(r.totalCents),         Money::text(r.paidCents + r.creditedCents),
            Money::text(r.outstandingCents()), lateText(r)};
}

QPushButton *command(QWidget *parent, const char *name, const QString &text, const QString &hint) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
}

QLabel *totalLabel(QWidget *parent, const char *name) {
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

TfrmIncassi::TfrmIncassi(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmIncassi"));
    setWindowTitle(QStringLiteral(" Incassi"));
    setWindowFlags(WindowPlacement::dialogFlags | Qt::WindowMaximizeButtonHint);

    grdIncassi = new QTableWidget(0, int(headers().size()), this);
    grdIncassi->setObjectName(QStringLiteral("grdIncassi"));
    grdIncassi->setHorizontalHeaderLabels(headers());
    grdIncassi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdIncassi->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdIncassi->setSelectionMode(QAbstractItemView::SingleSelection);
    grdIncassi->setAlternatingRowColors(true);
    grdIncassi->setWordWrap(false);
    grdIncassi->verticalHeader()->hide();
    grdIncassi->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grdIncassi->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    grdIncassi->setMinimumSize(900, 380);

    lblDaIncassare = totalLabel(this, "lblDaIncassare");
    lblScaduto = totalLabel(this, "lblScaduto");
    lblIncassato = totalLabel(this, "lblIncassato");
    lblEscluse = totalLabel(this, "lblEscluse");
    lblEscluse->setWordWrap(true);

    cmdIncassato = command(this, "cmdIncassato", QStringLiteral("Registra incasso"),
                           QStringLiteral("Registra un incasso (anche parziale) della fattura selezionata."));
    cmdSollecito =
        command(this, "cmdSollecito", QStringLiteral("Sollecito"),
                QStringLiteral("Invia al cliente un sollecito di pagamento tramite WhatsApp o e-mail."));
    cmdEsporta = command(this, "cmdEsporta", QStringLiteral("Esporta"),
                         QStringLiteral("Esporta l'elenco degli incassi in un file di Microsoft Excel."));
    cmdEsci =
        command(this, "cmdEsci", QStringLiteral("Chiudi"), QStringLiteral("Chiude l'elenco degli incassi."));

    auto *totals = new QHBoxLayout;
    totals->addWidget(lblDaIncassare);
    totals->addSpacing(24);
    totals->addWidget(lblScaduto);
    totals->addSpacing(24);
    totals->addWidget(lblIncassato);
    totals->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdIncassato);
    buttons->addWidget(cmdSollecito);
    buttons->addWidget(cmdEsporta);
    buttons->addStretch();
    buttons->addWidget(cmdEsci);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grdIncassi, 1);
    layout->addLayout(totals);
    layout->addWidget(lblEscluse);
    layout->addLayout(buttons);

    connect(cmdIncassato, &QPushButton::clicked, this, &TfrmIncassi::cmdIncassatoClick);
    connect(cmdSollecito, &QPushButton::clicked, this, &TfrmIncassi::cmdSollecitoClick);
    connect(cmdEsporta, &QPushButton::clicked, this, &TfrmIncassi::cmdEsportaClick);
    connect(cmdEsci, &QPushButton::clicked, this, &QDialog::reject);
}

QString TfrmIncassi::noneChosenText() {
    return QStringLiteral("Attenzione: selezionare prima una fattura dall'elenco.");
}

void TfrmIncassi::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        refresh();
}

void TfrmIncassi::refresh() {
    m_book = Receivables::read(Clock::today());
    m_open = m_book.open();
    grdIncassi->setRowCount(0);
    grdIncassi->setRowCount(int(m_open.size()));
    const QColor late(176, 0, 0);
    for (int row = 0; row < m_open.size(); ++row) {
        const Receivable &r = m_open.at(row);
        const QStringList texts = cells(r);
        for (int column = 0; column < texts.size(); ++column) {
            auto *item = new QTableWidgetItem(texts.at(column));
            if (column >= 4 && column <= 6)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (r.isOverdue())
                item->setForeground(late);
            grdIncassi->setItem(row, column, item);
        }
    }
    lblDaIncassare->setText(QStringLiteral("Da incassare: ") + Money::text(m_book.dueCents));
    lblScaduto->setText(QStringLiteral("Scaduto: ") + Money::text(m_book.overdueCents));
    lblIncassato->setText(QStringLiteral("Incassato nel mese: ") + Money::text(m_book.collectedCents));
    QStringList notes;
    if (!m_book.readable)
        notes << QStringLiteral(
            "Attenzione: l'archivio delle fatture o degli incassi non è stato letto per intero.");
    if (m_book.leftOut > 0)
        notes << QStringLiteral("Fatture o incassi esclusi perché non leggibili: %1.").arg(m_book.leftOut);
    lblEscluse->setText(notes.join(QLatin1Char(' ')));
}

const Receivable *TfrmIncassi::chosen() {
    const int row = grdIncassi->currentRow();
    if (row < 0 || row >= m_open.size() || grdIncassi->selectedItems().isEmpty()) {
        Messages::warning(this, noneChosenText());
        return nullptr;
    }
    return &m_open.at(row);
}

void TfrmIncassi::cmdIncassatoClick() {
    const Receivable *r = chosen();
    if (!r)
        return;
    TfrmRegistraIncasso dialog(this);
    dialog.setInvoice(*r);
    if (dialog.exec() == QDialog::Accepted)
        refresh();
}

void TfrmIncassi::cmdSollecitoClick() {
    const Receivable *r = chosen();
    if (!r)
        return;
    Record client(Archives::clients());
    const bool found =
        r->clientRecord > 0 &&
        RecordScan::readRecord(ProgramFolder::file(Archives::clients().fileName()), r->clientRecord, client);
    const QString mobile = found ? client.get("TelCel") : QString();
    const QString mail = found ? client.get("Email") : QString();
    if (mobile.isEmpty() && mail.isEmpty()) {
        Messages::warning(this,
                          QStringLiteral("Attenzione: per inviare il sollecito è necessario indicare nella "
                                         "scheda del cliente il numero di cellulare o l'indirizzo e-mail."));
        return;
    }
    const bool byWhatsApp =
        !mobile.isEmpty() &&
        (mail.isEmpty() || Messages::confirm(this, QStringLiteral("Inviare il sollecito tramite WhatsApp?\n\n"
                                                                  "Rispondendo No si prepara un messaggio "
                                                                  "di posta elettronica.")));
    const bool opened = byWhatsApp ? TMisc::Open(PaymentReminder::whatsAppLink(mobile, *r))
                                   : TMisc::Open(PaymentReminder::mailCommand(mail, *r));
    if (!opened)
        Messages::warning(this, byWhatsApp
                                    ? QStringLiteral("Attenzione: non è stato possibile aprire WhatsApp Web.")
                                    : QStringLiteral("Attenzione: non è stato possibile aprire il programma "
                                                     "di posta elettronica."));
}

void TfrmIncassi::cmdEsportaClick() {
    ExportGridSpec spec;
    spec.caption = QStringLiteral(" Esportazione incassi");
    spec.layout = &Archives::invoices();
    const QStringList names = headers();
    const QList<int> widths = {80, 80, 80, 260, 100, 100, 100, 130};
    for (int i = 0; i < names.size(); ++i)
        spec.columns.append({.header = names.at(i), .gridWidth = widths.at(i), .exportWidth = widths.at(i)});
    spec.fileName = QStringLiteral("Incassi.xls");
    spec.sheetName = QStringLiteral("Incassi");
    spec.help = {
        QStringLiteral("Esportazione incassi in Excel"),
        {QStringLiteral("L'elenco delle fatture emesse non ancora incassate del tutto, in ordine di "
                        "scadenza, viene scritto nel file Incassi.xls della cartella del programma."),
         QStringLiteral("Le celle possono essere corrette nella griglia prima dell'esportazione: "
                        "le correzioni valgono solo per il file, gli archivi restano invariati.")}};
    spec.rows = []() {
        QList<QStringList> rows;
        for (const Receivable &r : Receivables::read(Clock::today()).open())
            rows.append(cells(r));
        return rows;
    };
    ExportGrid grid(this, spec);
    grid.setObjectName(QStringLiteral("frmExpIncassi"));
    grid.exec();
}
