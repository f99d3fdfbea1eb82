#pragma once
// " Invia al commercialista": the period (a month or a quarter of a year, the
// previous month proposed) and cmdCrea, which asks for the folder and writes
// the package there (invoices/package/AccountantPackage), then tells what it
// holds and offers the folder.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TfrmCommercialista : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCommercialista(QWidget *parent = nullptr);

    QComboBox *cmbTipo;    // "Mese" / "Trimestre"
    QComboBox *cmbPeriodo; // the months, or the four quarters
    QSpinBox *txtAnno;
    QLabel *lblEsito;
    QPushButton *cmdCrea;
    QPushButton *cmdChiudi;

private:
    void fillPeriods();
    void cmdCreaClick();
};
