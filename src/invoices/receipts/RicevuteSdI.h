#pragma once
// " Ricevute SdI": what each receipt file chosen did — the invoice it answers,
// the state it gave it, the errors of a rejection — or why it was not
// applied. Opened by the invoice card's "Importa ricevute SdI" once the files
// are chosen; cmdAltre chooses more. Drives invoices/receipts/ReceiptImport.
#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QTreeWidget;

class TfrmRicevuteSdI : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRicevuteSdI(QWidget *parent = nullptr);

    // Asks for the receipt files, then imports and shows them (modal); nothing
    // when the user chooses none.
    static void chooseAndImport(QWidget *parent);
    // Imports paths and adds a line for each to the list.
    void importFiles(const QStringList &paths);
    // The file dialog's caption.
    static QString chooseCaption();

    QTreeWidget *lstRicevute;
    QLabel *lblRiepilogo;
    QPushButton *cmdAltre;
    QPushButton *cmdChiudi;

private:
    int m_applied = 0;
    int m_refused = 0;
};
