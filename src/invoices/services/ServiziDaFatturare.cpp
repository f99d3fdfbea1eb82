#include "invoices/services/ServiziDaFatturare.h"

#include "invoices/services/ServicesToInvoice.h"
#include "ui/platform/Messages.h"
#include "ui/windows/WindowPlacement.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int EntryRole = Qt::UserRole;
constexpr int CentsRole = Qt::UserRole + 1;
} // namespace

TfrmServiziDaFatturare::TfrmServiziDaFatturare(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmServiziDaFatturare"));
    setWindowTitle(QStringLiteral(" Servizi da fatturare"));
    setWindowFlags(WindowPlacement::dialogFlags);

    lblCliente = new QLabel(this);
    lblCliente->setObjectName(QStringLiteral("lblCliente"));
    lblCliente->setTextFormat(Qt::PlainText);
    auto *hint =
        new QLabel(QStringLiteral("Togliere il segno di spunta ai servizi da non fatturare ora."), this);
    hint->setObjectName(QStringLiteral("lblIstruzioni"));

    lstServizi = new QTreeWidget(this);
    lstServizi->setObjectName(QStringLiteral("lstServizi"));
    lstServizi->setRootIsDecorated(false);
    lstServizi->setUniformRowHeights(true);
    lstServizi->setHeaderLabels(
        {QStringLiteral("Data"), QStringLiteral("Servizi"), QStringLiteral("Importo")});
    lstServizi->header()->setStretchLastSection(false);
    lstServizi->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lstServizi->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    lstServizi->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    lstServizi->setMinimumSize(620, 300);

    lblEscluse = new QLabel(this);
    lblEscluse->setObjectName(QStringLiteral("lblEscluse"));
    lblEscluse->setWordWrap(true);
    lblTotale = new QLabel(this);
    lblTotale->setObjectName(QStringLiteral("lblTotale"));
    lblTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    cmdImporta = new QPushButton(QStringLiteral("Importa"), this);
    cmdImporta->setObjectName(QStringLiteral("cmdImporta"));
    cmdImporta->setAutoDefault(false);
    cmdAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));
    cmdAnnulla->setAutoDefault(false);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lblEscluse, 1);
    bottom->addWidget(lblTotale);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdImporta);
    buttons->addWidget(cmdAnnulla);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblCliente);
    layout->addWidget(hint);
    layout->addWidget(lstServizi, 1);
    layout->addLayout(bottom);
    layout->addLayout(buttons);

    connect(lstServizi, &QTreeWidget::itemChanged, this, [this]() { showTotal(); });
    connect(cmdImporta, &QPushButton::clicked, this, &TfrmServiziDaFatturare::cmdImportaClick);
    connect(cmdAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

QString TfrmServiziDaFatturare::nothingToInvoiceText() {
    return QStringLiteral("Non ci sono servizi forniti al cliente ancora da fatturare.");
}

int TfrmServiziDaFatturare::setClient(qint64 client, const QString &name, qint64 invoiceRecord,
                                      const QSet<QString> &onScreen, int rate, const QString &natura) {
    m_client = client;
    m_rate = rate;
    m_natura = natura;
    lblCliente->setText(QStringLiteral("Cliente: ") + name);
    lstServizi->clear();
    const std::optional<ServicesFound> found = ServicesToInvoice::of(client, invoiceRecord, onScreen);
    if (!found) {
        Messages::error(this, QStringLiteral("Attenzione: non è stato possibile leggere i servizi forniti al "
                                             "cliente o le righe delle fatture in archivio."));
        return -1;
    }
    const QSignalBlocker quiet(lstServizi);
    for (const ServiceToInvoice &s : found->open) {
        auto *item = new QTreeWidgetItem(lstServizi);
        item->setText(0, s.date);
        item->setText(1, s.services);
        item->setText(2, Money::text(s.cents));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
        item->setData(0, EntryRole, s.entry);
        item->setData(0, CentsRole, s.cents);
    }
    lblEscluse->setText(
        found->unreadable == 0
            ? QString()
            : QStringLiteral("Servizi non elencati perché il loro importo non è leggibile: %1.")
                  .arg(found->unreadable));
    showTotal();
    return int(found->open.size());
}

void TfrmServiziDaFatturare::showTotal() {
    qint64 cents = 0;
    for (int i = 0; i < lstServizi->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = lstServizi->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked)
            cents += item->data(0, CentsRole).toLongLong();
    }
    lblTotale->setText(QStringLiteral("Totale da importare: %1").arg(Money::text(cents)));
}

void TfrmServiziDaFatturare::cmdImportaClick() {
    m_imported.clear();
    for (int i = 0; i < lstServizi->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = lstServizi->topLevelItem(i);
        if (item->checkState(0) != Qt::Checked)
            continue;
        const ServiceToInvoice service{item->data(0, EntryRole).toLongLong(), item->text(0), item->text(1),
                                       item->data(0, CentsRole).toLongLong()};
        m_imported << ServicesToInvoice::line(service, m_client, m_rate, m_natura);
    }
    if (m_imported.isEmpty()) {
        Messages::warning(this, QStringLiteral("Attenzione: nessun servizio è stato scelto per la fattura."));
        return;
    }
    accept();
}
