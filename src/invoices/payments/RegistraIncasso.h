#pragma once
// TfrmRegistraIncasso: records one payment of an invoice (date, method,
// amount), the amount still due proposed; partial payments add up.
// Drives invoices/payments/Payments.
#include "invoices/payments/Receivables.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmRegistraIncasso : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRegistraIncasso(QWidget *parent = nullptr);

    // The invoice the payment is for; the date proposed is today.
    void setInvoice(const Receivable &invoice);

    QLabel *lblFattura;
    QLineEdit *txtData, *txtImporto;
    QComboBox *cboMetodo;
    QPushButton *cmdConferma, *cmdAnnulla;

private:
    void cmdConfermaClick();

    Receivable m_invoice;
};
