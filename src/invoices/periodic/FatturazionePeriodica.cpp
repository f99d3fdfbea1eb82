#include "invoices/periodic/FatturazionePeriodica.h"

#include "core/platform/Clock.h"
#include "invoices/card/DraftIssuing.h"
#include "invoices/periodic/FeeBatch.h"
#include "ui/platform/Messages.h"
#include "ui/windows/WindowPlacement.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum Column { Contract, Client, Rhythm, Fee, State };

bool tickable(ContractFee::State state) {
    return state == ContractFee::State::ToInvoice || state == ContractFee::State::Draft;
}

QString whoText(const ContractFee &fee) {
    return QStringLiteral("contratto n. %1 (%2)").arg(fee.number, fee.client);
}

} // namespace

TfrmFatturazionePeriodica::TfrmFatturazionePeriodica(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFatturazionePeriodica"));
    setWindowTitle(QStringLiteral(" Fatture dai contratti"));
    setWindowFlags(WindowPlacement::dialogFlags);

    auto *periodLabel = new QLabel(QStringLiteral("Mese (mm/aaaa):"), this);
    txtPeriodo = new QLineEdit(FeePeriod::of(Clock::today()).text(), this);
    txtPeriodo->setObjectName(QStringLiteral("txtPeriodo"));
    txtPeriodo->setMaxLength(7);
    txtPeriodo->setFixedWidth(90);
    txtPeriodo->setToolTip(QStringLiteral("Il mese dei canoni da fatturare, per esempio 03/2026."));
    periodLabel->setBuddy(txtPeriodo);
    cmdMostra = new QPushButton(QStringLiteral("Mostra"), this);
    cmdMostra->setObjectName(QStringLiteral("cmdMostra"));
    cmdMostra->setAutoDefault(false);
    cmdMostra->setToolTip(QStringLiteral("Elenca i contratti il cui canone scade nel mese."));

    lstContratti = new QTreeWidget(this);
    lstContratti->setObjectName(QStringLiteral("lstContratti"));
    lstContratti->setRootIsDecorated(false);
    lstContratti->setUniformRowHeights(true);
    lstContratti->setHeaderLabels({QStringLiteral("Contratto"), QStringLiteral("Cliente"),
                                   QStringLiteral("Periodicità"), QStringLiteral("Canone"),
                                   QStringLiteral("Stato")});
    lstContratti->header()->setStretchLastSection(true);
    lstContratti->header()->setSectionResizeMode(Client, QHeaderView::Interactive);
    lstContratti->setColumnWidth(Contract, 90);
    lstContratti->setColumnWidth(Client, 220);
    lstContratti->setColumnWidth(Rhythm, 110);
    lstContratti->setColumnWidth(Fee, 90);
    lstContratti->setMinimumSize(760, 320);

    lblTotale = new QLabel(this);
    lblTotale->setObjectName(QStringLiteral("lblTotale"));
    lblTotale->setWordWrap(true);

    cmdCrea = new QPushButton(QStringLiteral("Crea bozze"), this);
    cmdCrea->setObjectName(QStringLiteral("cmdCrea"));
    cmdCrea->setAutoDefault(false);
    cmdCrea->setToolTip(
        QStringLiteral("Prepara una bozza di fattura per ogni contratto spuntato da fatturare."));
    cmdEmetti = new QPushButton(QStringLiteral("Emetti bozze"), this);
    cmdEmetti->setObjectName(QStringLiteral("cmdEmetti"));
    cmdEmetti->setAutoDefault(false);
    cmdEmetti->setToolTip(
        QStringLiteral("Emette le bozze spuntate: a ognuna il suo numero e il suo file XML."));
    cmdChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    cmdChiudi->setObjectName(QStringLiteral("cmdChiudi"));
    cmdChiudi->setAutoDefault(false);

    auto *top = new QHBoxLayout;
    top->addWidget(periodLabel);
    top->addWidget(txtPeriodo);
    top->addWidget(cmdMostra);
    top->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblTotale, 1);
    buttons->addWidget(cmdCrea);
    buttons->addWidget(cmdEmetti);
    buttons->addWidget(cmdChiudi);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lstContratti, 1);
    layout->addLayout(buttons);

    connect(cmdMostra, &QPushButton::clicked, this, [this]() { cmdMostraClick(); });
    connect(txtPeriodo, &QLineEdit::returnPressed, this, [this]() { cmdMostraClick(); });
    connect(cmdCrea, &QPushButton::clicked, this, &TfrmFatturazionePeriodica::cmdCreaClick);
    connect(cmdEmetti, &QPushButton::clicked, this, &TfrmFatturazionePeriodica::cmdEmettiClick);
    connect(cmdChiudi, &QPushButton::clicked, this, &QDialog::reject);
    connect(lstContratti, &QTreeWidget::itemChanged, this, [this]() { showTotal(); });
    showTotal();
}

bool TfrmFatturazionePeriodica::cmdMostraClick() {
    const std::optional<FeePeriod> period = FeePeriod::parse(txtPeriodo->text());
    if (!period) {
        Messages::warning(this,
                          QStringLiteral("Attenzione: scrivere il mese come mm/aaaa, per esempio 03/2026."));
        txtPeriodo->setFocus();
        return false;
    }
    const std::optional<QList<ContractFee>> fees = ContractFees::due(*period);
    if (!fees) {
        Messages::error(this,
                        QStringLiteral("Attenzione: non è stato possibile leggere l'archivio dei contratti "
                                       "o quello delle fatture."));
        return false;
    }
    m_period = *period;
    txtPeriodo->setText(period->text());
    m_fees = *fees;
    showList();
    return true;
}

void TfrmFatturazionePeriodica::showList() {
    const QSignalBlocker quiet(lstContratti);
    lstContratti->clear();
    for (const ContractFee &fee : std::as_const(m_fees)) {
        auto *item = new QTreeWidgetItem(lstContratti);
        item->setText(Contract, fee.number);
        item->setText(Client, fee.client);
        item->setText(Rhythm, fee.periodicity);
        item->setText(Fee,
                      fee.state == ContractFee::State::UnreadableFee ? fee.feeText : Money::text(fee.cents));
        item->setTextAlignment(Fee, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(State, fee.stateText());
        if (tickable(fee.state)) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Contract, Qt::Checked);
        } else {
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            if (fee.state != ContractFee::State::Issued)
                item->setForeground(State, QColor(0xB0, 0x00, 0x00));
        }
    }
    showTotal();
}

QList<ContractFee> TfrmFatturazionePeriodica::ticked(ContractFee::State state) const {
    QList<ContractFee> chosen;
    for (int i = 0; i < lstContratti->topLevelItemCount() && i < m_fees.size(); ++i)
        if (m_fees.at(i).state == state && lstContratti->topLevelItem(i)->checkState(Contract) == Qt::Checked)
            chosen << m_fees.at(i);
    return chosen;
}

void TfrmFatturazionePeriodica::showTotal() {
    const QList<ContractFee> toInvoice = ticked(ContractFee::State::ToInvoice);
    const QList<ContractFee> drafts = ticked(ContractFee::State::Draft);
    qint64 cents = 0;
    for (const ContractFee &fee : toInvoice)
        cents += fee.cents;
    int problems = 0;
    for (const ContractFee &fee : std::as_const(m_fees))
        if (!tickable(fee.state) && fee.state != ContractFee::State::Issued)
            ++problems;
    lblTotale->setText(QStringLiteral("Contratti: %1 - da fatturare spuntati: %2 (%3 euro, IVA esclusa) - "
                                      "bozze spuntate: %4 - da sistemare: %5")
                           .arg(m_fees.size())
                           .arg(toInvoice.size())
                           .arg(Money::text(cents))
                           .arg(drafts.size())
                           .arg(problems));
    cmdCrea->setEnabled(!toInvoice.isEmpty());
    cmdEmetti->setEnabled(!drafts.isEmpty());
}

void TfrmFatturazionePeriodica::cmdCreaClick() {
    const QList<ContractFee> chosen = ticked(ContractFee::State::ToInvoice);
    if (chosen.isEmpty()) {
        Messages::warning(this, QStringLiteral("Attenzione: nessun contratto da fatturare è spuntato."));
        return;
    }
    const FeeBatchResult made = FeeBatch::create(chosen, m_period);
    switch (made.outcome) {
    case FeeBatchResult::Outcome::Created:
        Messages::information(this,
                              QStringLiteral("Bozze di fattura create: %1. Controllarle, poi emetterle con "
                                             "Emetti bozze.")
                                  .arg(made.headers.size()));
        break;
    case FeeBatchResult::Outcome::AlreadyInvoiced:
        Messages::warning(this,
                          QStringLiteral("Attenzione: il canone di %1 per %2 è già stato fatturato, forse da "
                                         "un'altra postazione.\n\r\n\rNessuna bozza è stata creata: "
                                         "l'elenco è stato aggiornato.")
                              .arg(made.invoiced.join(QStringLiteral(", ")), m_period.text()));
        break;
    case FeeBatchResult::Outcome::WriteFailed:
        Messages::error(this,
                        QStringLiteral("Attenzione: non è stato possibile scrivere le bozze negli archivi "
                                       "delle fatture.\n\r\n\rNessuna bozza è stata creata."));
        break;
    }
    txtPeriodo->setText(m_period.text());
    cmdMostraClick();
}

void TfrmFatturazionePeriodica::cmdEmettiClick() {
    const QList<ContractFee> chosen = ticked(ContractFee::State::Draft);
    if (chosen.isEmpty()) {
        Messages::warning(this, QStringLiteral("Attenzione: nessuna bozza da emettere è spuntata."));
        return;
    }
    if (!Messages::confirm(this, QStringLiteral("Emettere le %1 fatture spuntate? Una volta emesse non si "
                                                "potranno più modificare.")
                                     .arg(chosen.size())))
        return;
    int issued = 0;
    QStringList notIssued, noCopy;
    for (const ContractFee &fee : chosen) {
        const DraftIssuing::Done done = DraftIssuing::issue(fee.invoice);
        if (!done.result.issued()) {
            notIssued << whoText(fee) + QStringLiteral(": ") + DraftIssuing::failureText(done.result);
            continue;
        }
        ++issued;
        if (!done.copyWritten)
            noCopy << whoText(fee) + QStringLiteral(": ") + DraftIssuing::copyFailedText(done.result.invoice);
    }
    QString text = QStringLiteral("Fatture emesse: %1 su %2.").arg(issued).arg(chosen.size());
    if (!notIssued.isEmpty())
        text += QStringLiteral("\n\r\n\rNon emesse (restano bozze):\n\r") +
                notIssued.join(QStringLiteral("\n\r"));
    if (!noCopy.isEmpty())
        text += QStringLiteral("\n\r\n\r") + noCopy.join(QStringLiteral("\n\r"));
    txtPeriodo->setText(m_period.text());
    cmdMostraClick();
    if (notIssued.isEmpty() && noCopy.isEmpty())
        Messages::information(this, text);
    else
        Messages::warning(this, text);
}
