#pragma once
// TfrmIncassi ("Incassi"): every issued invoice not fully paid, by due date,
// the overdue ones marked with the days late; the totals due, overdue and
// collected this month; a payment recorded (TfrmRegistraIncasso), a reminder
// sent by WhatsApp Web or e-mail, the list exported ("Incassi.xls").
// Drives invoices/payments/Receivables, Payments and PaymentReminder.
#include "invoices/payments/Receivables.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

class TfrmIncassi : public QDialog {
    Q_OBJECT
public:
    explicit TfrmIncassi(QWidget *parent = nullptr);

    // Reads the archives again and shows the list and its totals.
    void refresh();
    const ReceivablesBook &book() const { return m_book; }
    // The column holding the days late.
    static constexpr int LateColumn = 7;

    QTableWidget *grdIncassi;
    QLabel *lblDaIncassare, *lblScaduto, *lblIncassato, *lblEscluse;
    QPushButton *cmdIncassato, *cmdSollecito, *cmdEsporta, *cmdEsci;

    static QString noneChosenText();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The invoice of the selected row; a warning and nothing when none is.
    const Receivable *chosen();
    void cmdIncassatoClick();
    void cmdSollecitoClick();
    void cmdEsportaClick();

    ReceivablesBook m_book;
    QList<Receivable> m_open;
};
