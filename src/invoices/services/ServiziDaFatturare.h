#pragma once
// " Servizi da fatturare": the services supplied to the client of the invoice
// being made that no invoice holds yet, all ticked at first; cmdImporta hands
// the ticked ones to the invoice as lines. Opened by the invoice card's
// "Importa servizi forniti".
// Drives invoices/services/ServicesToInvoice.
#include "invoices/einvoice/Invoice.h"

#include <QDialog>
#include <QList>
#include <QSet>

class QLabel;
class QPushButton;
class QTreeWidget;

class TfrmServiziDaFatturare : public QDialog {
    Q_OBJECT
public:
    explicit TfrmServiziDaFatturare(QWidget *parent = nullptr);

    // Lists the services of client (record number, name) that neither another
    // invoice than header record number invoiceRecord nor onScreen holds; new
    // lines take rate and natura. The number listed; -1 when a file could not
    // be read (the user was told).
    int setClient(qint64 client, const QString &name, qint64 invoiceRecord, const QSet<QString> &onScreen,
                  int rate, const QString &natura);

    // The lines of the services imported, in the list's order.
    QList<InvoiceLine> imported() const { return m_imported; }

    static QString nothingToInvoiceText();

    QLabel *lblCliente;
    QTreeWidget *lstServizi;
    QLabel *lblEscluse;
    QLabel *lblTotale; // the total of the ticked services
    QPushButton *cmdImporta;
    QPushButton *cmdAnnulla;

private:
    void showTotal();
    void cmdImportaClick();

    qint64 m_client = 0;
    int m_rate = 0;
    QString m_natura;
    QList<InvoiceLine> m_imported;
};
