#include "invoices/payments/RegistraIncasso.h"

#include "core/platform/Clock.h"
#include "core/text/Formats.h"
#include "invoices/einvoice/Decimal.h"
#include "invoices/payments/Payments.h"
#include "ui/input/InputRules.h"
#include "ui/platform/Messages.h"
#include "ui/windows/WindowPlacement.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmRegistraIncasso::TfrmRegistraIncasso(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmRegistraIncasso"));
    setWindowTitle(QStringLiteral(" Registra incasso"));
    setWindowFlags(WindowPlacement::dialogFlags);

    lblFattura = new QLabel(this);
    lblFattura->setObjectName(QStringLiteral("lblFattura"));
    lblFattura->setTextFormat(Qt::PlainText);
    txtData = new QLineEdit(this);
    txtData->setObjectName(QStringLiteral("txtData"));
    txtData->setMaxLength(10);
    cboMetodo = new QComboBox(this);
    cboMetodo->setObjectName(QStringLiteral("cboMetodo"));
    cboMetodo->addItems(Payments::methods());
    txtImporto = new QLineEdit(this);
    txtImporto->setObjectName(QStringLiteral("txtImporto"));
    txtImporto->setMaxLength(15);
    txtImporto->setAlignment(Qt::AlignRight);

    auto *rules = new InputRules(this);
    rules->add(txtData);
    rules->add(cboMetodo, {.input = FieldInput::ListOnly});
    rules->add(txtImporto, {.input = FieldInput::Amount});
    rules->setEnterOrder({txtData, cboMetodo, txtImporto});

    cmdConferma = new QPushButton(QStringLiteral("Registra"), this);
    cmdConferma->setObjectName(QStringLiteral("cmdConferma"));
    cmdConferma->setAutoDefault(false);
    cmdAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));
    cmdAnnulla->setAutoDefault(false);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Data incasso:"), txtData);
    form->addRow(QStringLiteral("Modalità:"), cboMetodo);
    form->addRow(QStringLiteral("Importo incassato:"), txtImporto);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdConferma);
    buttons->addWidget(cmdAnnulla);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblFattura);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(cmdConferma, &QPushButton::clicked, this, &TfrmRegistraIncasso::cmdConfermaClick);
    connect(cmdAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmRegistraIncasso::setInvoice(const Receivable &invoice) {
    m_invoice = invoice;
    lblFattura->setText(QStringLiteral("Fattura n. %1 del %2 - %3\nDa incassare: %4")
                            .arg(invoice.number, Formats::dateText(invoice.date), invoice.client,
                                 Money::text(invoice.outstandingCents())));
    txtData->setText(Formats::dateText(Clock::today()));
    cboMetodo->setCurrentIndex(0);
    txtImporto->setText(Decimal::fromCents(invoice.outstandingCents()).text());
}

void TfrmRegistraIncasso::cmdConfermaClick() {
    const QDate date = Formats::parseDate(txtData->text().trimmed());
    if (!date.isValid()) {
        Messages::warning(this, QStringLiteral("Attenzione: indicare la data dell'incasso (gg/mm/aaaa)."));
        txtData->setFocus();
        return;
    }
    if (date > Clock::today()) {
        Messages::warning(this, QStringLiteral("Attenzione: la data dell'incasso non può essere futura."));
        txtData->setFocus();
        return;
    }
    const std::optional<Decimal> amount = Decimal::parse(txtImporto->text().trimmed());
    const std::optional<qint64> cents =
        amount && amount->decimals() <= 2 ? amount->timesInCents(Decimal::whole(1)) : std::nullopt;
    if (!cents || *cents <= 0) {
        Messages::warning(this, QStringLiteral("Attenzione: indicare l'importo incassato."));
        txtImporto->setFocus();
        return;
    }
    if (*cents > m_invoice.outstandingCents()) {
        Messages::warning(this,
                          QStringLiteral("Attenzione: l'importo incassato supera quanto resta da incassare "
                                         "sulla fattura (%1).")
                              .arg(Money::text(m_invoice.outstandingCents())));
        txtImporto->setFocus();
        return;
    }
    const Payments::Payment payment{m_invoice.header, m_invoice.fileName, date, cboMetodo->currentText(),
                                    *cents};
    if (!Payments::record(payment)) {
        Messages::error(this, QStringLiteral("Attenzione: non è stato possibile registrare l'incasso. "
                                             "Accertarsi che l'archivio Incassi.pro sia accessibile."));
        return;
    }
    accept();
}
