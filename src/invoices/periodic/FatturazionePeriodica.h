#pragma once
// " Fatture dai contratti": the month's invoices of the contracts' fees.
// txtPeriodo is the month ("mm/yyyy", this month at first); cmdMostra lists
// in lstContratti every contract whose fee falls due in it, with its client,
// rhythm, fee and where it stands; cmdCrea makes the drafts of the ticked
// contracts to invoice, all or none; cmdEmetti issues the ticked drafts, each
// as the invoice card issues one, and says which could not be and why.
// Opened by the invoice card's cmdPeriodica.
// Drives invoices/periodic/ContractFees and FeeBatch, invoices/card/DraftIssuing.
#include "invoices/periodic/ContractFees.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class TfrmFatturazionePeriodica : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFatturazionePeriodica(QWidget *parent = nullptr);

    QLineEdit *txtPeriodo;
    QPushButton *cmdMostra;
    QTreeWidget *lstContratti;
    QLabel *lblTotale; // how many are listed, to invoice, ticked, and their amount
    QPushButton *cmdCrea;
    QPushButton *cmdEmetti;
    QPushButton *cmdChiudi;

    // The contract fee shown on row.
    const ContractFee &feeAt(int row) const { return m_fees.at(row); }

private:
    // Lists the period typed; false when it cannot be read or listed (told).
    bool cmdMostraClick();
    void cmdCreaClick();
    void cmdEmettiClick();
    void showList();
    void showTotal();
    QList<ContractFee> ticked(ContractFee::State state) const;

    FeePeriod m_period;
    QList<ContractFee> m_fees;
};
