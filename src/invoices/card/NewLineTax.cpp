#include "invoices/card/NewLineTax.h"

#include "invoices/einvoice/Natura.h"

namespace NewLineTax {

LineTax of(const Buyer &buyer, const Seller &seller) {
    if (seller.regime == QLatin1String("RF19"))
        return {0, QString::fromLatin1(Natura::FlatRate)};
    if (buyer.reverseCharge)
        return {0, QString::fromLatin1(Natura::ReverseCharge)};
    return {};
}

int choiceIndex(int rate, const QString &natura) {
    const QList<Natura::Choice> &choices = Natura::choices();
    for (int i = 0; i < choices.size(); ++i)
        if (choices.at(i).rate == rate && natura == QLatin1String(choices.at(i).natura))
            return i;
    return -1;
}

} // namespace NewLineTax
