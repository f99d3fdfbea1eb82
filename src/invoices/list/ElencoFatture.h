#pragma once
// " Elenco fatture": every invoice of Fatture.pro, drafts and issued, newest
// first or by number, with what the listed ones add up to in cents: the
// issued documents (credit notes taken off) and the drafts apart. A
// double-click hands the chosen invoice to the invoice card. Drives
// invoices/list/InvoiceListLine.
#include "ui/lists/SummaryScreen.h"

#include <QDate>
#include <QList>

class QComboBox;
class QLabel;

class TfrmElencoFatture : public SummaryScreen {
    Q_OBJECT
public:
    explicit TfrmElencoFatture(QWidget *parent = nullptr);

    enum Order { NewestFirst = 0, ByNumber = 1 };

    QComboBox *cmbOrdine; // "Più recenti prima" / "Per numero"
    QLabel *lblTotale;    // the issued invoices less the credit notes
    QLabel *lblBozze;     // the drafts

    // The totals of the last listing, in cents.
    qint64 issuedCents() const { return m_issued; }
    qint64 draftCents() const { return m_drafts; }

protected:
    bool selects(const char *record) const override;
    void refresh() override;

private:
    // What a listed invoice is ordered by, read while listing.
    struct Key {
        QDate date;
        int year = 0;
        qint64 number = -1; // -1: a draft, or a number that is not one
    };
    void putInOrder();

    mutable QList<Key> m_keys; // one per listed line, in file order
    mutable qint64 m_issued = 0, m_drafts = 0;
    mutable int m_unreadable = 0;
};
