#pragma once

#include "core/tables/TableFile.h"
#include "core/tables/RuleTable.h"
#include "core/texts/Catalogue.h"

namespace lumicor {

// The rule table of the HTTP/REST server window and its file HTTP_REST_Server.xml.
class HttpRestRules {
public:
    static constexpr int Rows = 512;
    enum Column { Enable = 1, Endpoint, Method, Template, Mnemonic };

    HttpRestRules();

    // The window's show: every row reset (Enable "Y", the rest empty), then the file if it exists.
    void load(const QString& path);
    // Controllo_dati: empty when the table passes, else the message of the first fault.
    QString validate(const Catalogue& catalogue) const;
    void buildDocument(pugi::xml_document& document) const;

    RuleTable table;
    TableFile file;
};

// True when every character of the endpoint belongs to the endpoint character set: ASCII
// letters and digits and ! $ % & ' ( ) * + , - . / : ; = @ _ ~
bool endpointCharactersValid(const QString& endpoint);

}  // namespace lumicor
