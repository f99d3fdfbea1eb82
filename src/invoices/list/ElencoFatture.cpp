#include "invoices/list/ElencoFatture.h"

#include "core/records/Archives.h"
#include "core/text/Formats.h"
#include "invoices/archive/InvoiceRecord.h"
#include "invoices/einvoice/Decimal.h"
#include "invoices/einvoice/Invoice.h"
#include "invoices/list/InvoiceListLine.h"
#include "reports/ListReport.h"
#include "ui/lists/ListPanel.h"
#include "ui/lists/RecordListView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

const RecordLayout &headers() { return Archives::invoices(); }

// The header fields the list reads of every record, looked up once.
struct Fields {
    int state = headers().require("Stato"), type = headers().require("Tipo"),
        year = headers().require("Anno"), number = headers().require("Numero"),
        date = headers().require("Data"), total = headers().require("Totale");
};
const Fields &fields() {
    static const Fields f;
    return f;
}

QByteArrayView bytes(const char *record, int field) { return fieldBytes(headers(), record, field); }

// A stored amount ("1234,50") in cents; nothing when it cannot be read. Read
// from the field's bytes without making a string: it runs once per header.
std::optional<qint64> cents(QByteArrayView stored) {
    char16_t text[32];
    if (stored.size() > qsizetype(std::size(text)))
        return std::nullopt;
    for (qsizetype i = 0; i < stored.size(); ++i)
        text[i] = uchar(stored[i]);
    const std::optional<Decimal> d = Decimal::parse(QStringView(text, stored.size()));
    if (!d || d->decimals() > 2)
        return std::nullopt;
    return d->timesInCents(Decimal::whole(1));
}

QString leftOutText(int n) {
    return n == 1 ? QStringLiteral("1 fattura con totale non leggibile non è compresa nei totali")
                  : QStringLiteral("%1 fatture con totale non leggibile non sono comprese nei totali").arg(n);
}

} // namespace

TfrmElencoFatture::TfrmElencoFatture(QWidget *parent)
    : SummaryScreen(parent, SummarySpec{.caption = QStringLiteral(" Elenco fatture"),
                                        .bannerTitle = QStringLiteral("ELENCO FATTURE"),
                                        .layout = &Archives::invoices(),
                                        .line = invoiceListLine(),
                                        .order = LineOrder::File,
                                        .reportTitle = QStringLiteral("Elenco fatture"),
                                        .doubleClickHint = QStringLiteral(
                                            "Fare doppio clic su una fattura in elenco per richiamarla")}) {
    setObjectName(QStringLiteral("frmElencoFatture"));

    cmbOrdine = new QComboBox(this);
    cmbOrdine->setObjectName(QStringLiteral("cmbOrdine"));
    cmbOrdine->addItems({QStringLiteral("Più recenti prima"), QStringLiteral("Per numero")});
    auto *orderCaption = new QLabel(QStringLiteral("Ordine:"), this);
    lblTotale = new QLabel(this);
    lblTotale->setObjectName(QStringLiteral("lblTotale"));
    lblBozze = new QLabel(this);
    lblBozze->setObjectName(QStringLiteral("lblBozze"));
    for (QLabel *l : {lblTotale, lblBozze}) {
        l->setTextFormat(Qt::PlainText);
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    }
    auto *totalCaption = new QLabel(QStringLiteral("Totale emesse (note di credito sottratte):"), this);
    auto *draftCaption = new QLabel(QStringLiteral("Bozze:"), this);

    auto *row = new QHBoxLayout;
    row->addWidget(orderCaption);
    row->addWidget(cmbOrdine);
    row->addSpacing(24);
    row->addWidget(totalCaption);
    row->addWidget(lblTotale);
    row->addSpacing(24);
    row->addWidget(draftCaption);
    row->addWidget(lblBozze);
    row->addSpacing(24);
    row->addWidget(lblEscluse);
    row->addStretch(1);
    // Under the title, above the lines: the order chosen and what they add up to.
    static_cast<QVBoxLayout *>(layout())->insertLayout(1, row);

    connect(cmbOrdine, &QComboBox::currentIndexChanged, this, [this]() { putInOrder(); });
    // The printed list ends with the totals the screen shows.
    disconnect(list->btnStampa, &QPushButton::clicked, nullptr, nullptr);
    connect(list->btnStampa, &QPushButton::clicked, this, [this, totalCaption, draftCaption]() {
        ListReport::print(this, setup().reportTitle,
                          printedLines({totalCaption->text() + QLatin1Char(' ') + lblTotale->text(),
                                        draftCaption->text() + QLatin1Char(' ') + lblBozze->text()}));
    });
}

bool TfrmElencoFatture::selects(const char *record) const {
    const Fields &f = fields();
    Key key;
    key.date = Formats::parseDate(bytes(record, f.date));
    bool ok = false;
    key.year = Formats::parseInt(bytes(record, f.year), &ok);
    const int number = Formats::parseInt(bytes(record, f.number), &ok);
    key.number = ok ? number : -1;
    m_keys.append(key);

    const std::optional<qint64> total = cents(bytes(record, f.total));
    if (!total) {
        ++m_unreadable;
        return true;
    }
    if (bytes(record, f.state) != QByteArrayView(InvoiceRecord::Issued))
        m_drafts += *total;
    else if (bytes(record, f.type) == QByteArrayView(Invoice::CreditNote))
        m_issued -= *total;
    else
        m_issued += *total;
    return true;
}

void TfrmElencoFatture::refresh() {
    m_keys.clear();
    m_issued = m_drafts = 0;
    m_unreadable = 0;
    buildList();
    lblTotale->setText(QStringLiteral("€ ") + Money::text(m_issued));
    lblBozze->setText(QStringLiteral("€ ") + Money::text(m_drafts));
    setLeftOut(m_unreadable > 0 ? leftOutText(m_unreadable) : QString());
    putInOrder();
}

void TfrmElencoFatture::putInOrder() {
    RecordListModel *model = list->lstRecords->listModel();
    if (model->count() != m_keys.size())
        return; // the archive could not be read whole: the lines stay in file order
    // Keys by the record each line holds now (the line's record number, counted from 1).
    const auto key = [this, model](int row) -> const Key & {
        return m_keys.at(model->recordNumber(row) - 1);
    };
    if (cmbOrdine->currentIndex() == NewestFirst) {
        model->orderRows([&](int a, int b) {
            const Key &x = key(a), &y = key(b);
            if (x.date != y.date)
                return x.date > y.date; // a date that cannot be read counts as the oldest
            if (x.number != y.number)
                return x.number > y.number;
            return model->recordNumber(a) > model->recordNumber(b);
        });
    } else {
        // Issued ones by year and number, then the drafts in the order they were made.
        model->orderRows([&](int a, int b) {
            const Key &x = key(a), &y = key(b);
            if ((x.number < 0) != (y.number < 0))
                return y.number < 0;
            if (x.number >= 0 && x.year != y.year)
                return x.year < y.year;
            if (x.number != y.number)
                return x.number < y.number;
            return model->recordNumber(a) < model->recordNumber(b);
        });
    }
}
