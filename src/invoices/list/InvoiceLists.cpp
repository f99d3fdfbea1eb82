#include "invoices/list/InvoiceLists.h"

#include "invoices/list/ElencoFatture.h"
#include "invoices/list/ExpFatture.h"
#include "invoices/list/TrovaFatture.h"
#include "ui/windows/Satellite.h"

#include <QLabel>
#include <QToolButton>

namespace InvoiceLists {

void attach(QWidget *owner, const Commands &commands, HandBack chosen) {
    QObject::connect(commands.find, &QToolButton::clicked, owner, [owner, chosen]() {
        openSatellite<TfrmTrovaFatture>(owner, [&chosen](TfrmTrovaFatture *search) {
            search->lblMemory->setText(QStringLiteral("fatture"));
            search->setHandBack(chosen);
        });
    });
    QObject::connect(commands.list, &QToolButton::clicked, owner, [owner, chosen]() {
        openSatellite<TfrmElencoFatture>(owner,
                                         [&chosen](TfrmElencoFatture *list) { list->setHandBack(chosen); });
    });
    QObject::connect(commands.exportGrid, &QToolButton::clicked, owner,
                     [owner]() { openSatellite<TfrmExpFatture>(owner); });
    for (QToolButton *command : {commands.find, commands.list, commands.exportGrid})
        command->setEnabled(true);
}

} // namespace InvoiceLists
