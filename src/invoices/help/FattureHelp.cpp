#include "invoices/help/FattureHelp.h"

HelpText invoiceHelp() {
    return {
        QStringLiteral("App Fatture e Incassi"),
        {
            // What it is for
            QStringLiteral(
                "L'app Fatture e Incassi, che si apre dal menu principale con il pulsante FATTURE E INCASSI, "
                "emette la fattura elettronica nel formato FatturaPA partendo dai servizi già registrati "
                "nella scheda del cliente, senza doverli digitare di nuovo in un altro programma."),
            // Billing data
            QStringLiteral(
                "Prima della prima fattura a un cliente conviene compilarne i dati di fatturazione: nella "
                "scheda del cliente, già salvata, si fa clic sul pulsante Dati di fatturazione, con il "
                "simbolo dell'euro, accanto alla partita IVA. Si indicano "
                "il codice destinatario (7 caratteri, oppure 6 per un ufficio della pubblica "
                "amministrazione; \"0000000\" per chi riceve tramite PEC e per i privati), l'indirizzo PEC "
                "a cui recapitare le fatture, e se il cliente è una pubblica amministrazione, se applica la "
                "scissione dei pagamenti o se riceve le fatture in inversione contabile (reverse charge). I "
                "dati si salvano con il pulsante Salva e valgono per tutte le fatture successive."),
            // Company settings
            QStringLiteral(
                "I dati dell'impresa che emette la fattura (ragione sociale, partita IVA, codice fiscale e "
                "indirizzo) sono quelli inseriti nell'app Stesura Contratti. Il pulsante Impostazioni della "
                "schermata delle fatture aggiunge ciò che serve alla fattura elettronica: il regime fiscale "
                "(per esempio RF01 ordinario o RF19 forfettario), l'IBAN e la banca, i giorni e la modalità "
                "di pagamento e il numero progressivo di invio del prossimo file."),
            // A new invoice
            QStringLiteral(
                "Per una nuova fattura si fa clic su Nuova fattura nella scheda del cliente: la fattura si "
                "apre con il cliente e i suoi dati di fatturazione già compilati. In alternativa, dalla "
                "schermata delle fatture si fa clic su Nuovo e si sceglie il cliente con il pulsante accanto "
                "al suo nome, che apre la ricerca dei clienti. Il tipo di documento è Fattura (TD01) oppure "
                "Nota di credito (TD04)."),
            QStringLiteral(
                "Ogni riga si compone di descrizione, quantità, prezzo unitario e aliquota IVA (22%, 10%, "
                "5%, 4% oppure 0% con la relativa natura dell'operazione) e si aggiunge con il pulsante "
                "Aggiungi riga. Finché la fattura è una bozza le righe si possono modificare e rimuovere. "
                "Il totale di ogni riga è quantità per prezzo arrotondato al centesimo; l'imposta si "
                "calcola una volta sola sul totale di ciascuna aliquota."),
            // Importing services
            QStringLiteral(
                "Il pulsante Importa servizi forniti elenca i servizi del cliente non ancora fatturati, "
                "tutti spuntati. Si tolgono le spunte ai servizi da non fatturare e si fa clic su Importa: "
                "ogni servizio diventa una riga della fattura con la sua data e il suo importo. Un servizio "
                "si fattura una sola volta e l'elenco dei servizi del cliente non viene modificato."),
            // The month's invoices from the contracts
            QStringLiteral(
                "Il pulsante Fatture dai contratti prepara in una volta le fatture dei canoni del mese. Si "
                "scrive il mese (mm/aaaa, propone quello in corso) e si fa clic su Mostra: l'elenco riporta "
                "ogni contratto il cui canone scade nel mese, secondo la Periodicità canone (mensile, "
                "bimestrale, trimestrale, quadrimestrale, semestrale o annuale) contata dalla data di "
                "stipula, con il cliente, il canone e se il mese è già fatturato. Un contratto con una "
                "periodicità non riconosciuta, un canone o una data non leggibili o un cliente senza dati "
                "di fatturazione è elencato con il motivo e non viene fatturato. Crea bozze prepara una "
                "bozza per ogni contratto spuntato (tutte o nessuna); Emetti bozze emette le bozze spuntate "
                "con gli stessi controlli di una fattura singola e indica quelle che non è stato possibile "
                "emettere e perché. Il canone di un contratto si fattura una sola volta per ogni mese, "
                "anche da più postazioni."),
            // Special cases
            QStringLiteral(
                "Per un cliente in inversione contabile le righe nuove sono allo 0% con natura N6.7 e la "
                "fattura riporta il riferimento all'art. 17 c. 6 lett. a-ter DPR 633/72. Per una pubblica "
                "amministrazione con scissione dei pagamenti l'IVA è versata dal cliente allo Stato e il "
                "netto a pagare è il solo imponibile. Se l'impresa è in regime forfettario le righe sono "
                "allo 0% con natura N2.2. Quando le righe esenti, escluse o fuori campo superano 77,47 € "
                "la fattura porta l'imposta di bollo di 2 € assolta in modo virtuale, che si può addebitare "
                "al "
                "cliente con l'apposita casella."),
            // Saving and issuing
            QStringLiteral(
                "Una bozza si salva con Salva e si può riprendere e cambiare quante volte si vuole. Il "
                "pulsante Emetti fattura controlla i dati (partita IVA dell'impresa, partita IVA o codice "
                "fiscale del cliente, indirizzi completi, codice destinatario o PEC, almeno una riga) e "
                "segnala il campo da correggere; se tutto è in ordine, dopo la conferma assegna il numero "
                "successivo dell'anno, anche quando più postazioni emettono nello stesso momento."),
            QStringLiteral(
                "Una fattura emessa non si può più modificare. Per correggerla o annullarla si usa il "
                "pulsante Nota di credito, che prepara una nota di credito (TD04) collegata alla fattura."),
            // The files
            QStringLiteral(
                "All'emissione il programma scrive, nella cartella Fatture_Elettroniche del programma e "
                "nella sottocartella dell'anno, il file XML con il nome IT seguito dalla partita IVA e dal "
                "progressivo di invio (per esempio IT01234567897_00012.xml). Il file è controllato sullo "
                "schema ufficiale della fattura elettronica prima di essere salvato: se qualcosa non va, "
                "il file non viene scritto e il messaggio indica l'elemento da correggere."),
            QStringLiteral(
                "Il file XML è la fattura vera e propria: va inviato al Sistema di Interscambio (SdI) "
                "dell'Agenzia delle Entrate, direttamente o tramite il proprio intermediario. Il file PDF "
                "Fattura_numero_anno.pdf, salvato nella stessa cartella e stampabile con i pulsanti "
                "Anteprima e Stampa, è soltanto una copia di cortesia da consegnare al cliente."),
            // Lists
            QStringLiteral(
                "Il pulsante Trova cerca le fatture per numero, anno, data, cliente, partita IVA, codice "
                "fiscale, stato (Bozza o Emessa) o tipo; il pulsante Elenco mostra tutte le fatture, le più "
                "recenti prima oppure per numero, con il totale delle fatture emesse (note di credito "
                "sottratte) e quello delle bozze. In entrambi i casi un doppio clic su una fattura la "
                "richiama nella schermata."),
            QStringLiteral(
                "Il pulsante Esporta crea il foglio di lavoro Fatture.xls con numero, data, tipo, cliente, "
                "partita IVA e codice fiscale, imponibile, imposta, totale, netto a pagare, stato e nome del "
                "file di ogni fattura."),
        }};
}

HelpText invoiceExportHelp() {
    return {QStringLiteral("Esportazione archivio fatture in Excel"),
            {QStringLiteral(
                 "Il pulsante Esporta della schermata delle fatture consente di esportare tutte le fatture, "
                 "bozze ed emesse, in un foglio di lavoro di Microsoft Excel, che potrà essere aperto con "
                 "qualsiasi software in grado di gestire i file in formato XLS (ad esempio, con Open Office, "
                 "Libre Office o Microsoft Office)."),
             QStringLiteral(
                 "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona "
                 "di Excel. Questa operazione crea il file Fatture.xls nella cartella del programma, che "
                 "potrà essere aperto immediatamente rispondendo affermativamente al messaggio di domanda "
                 "che appare."),
             QStringLiteral("Gli importi sono quelli registrati in ciascuna fattura; la fattura elettronica "
                            "da inviare resta il file XML della cartella Fatture_Elettroniche.")}};
}
