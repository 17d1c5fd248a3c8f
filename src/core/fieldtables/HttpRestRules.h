#pragma once

#include "core/tables/TableFault.h"
#include "core/tables/TableFile.h"

namespace lumicor {

// The rule table of the HTTP/REST server window and its file HTTP_REST_Server.xml.
class HttpRestRules {
public:
    static constexpr int Rows = 512;
    enum Column { Enable = 1, Endpoint, Method, Template, Mnemonic };
    static const TableRecord& record();

    HttpRestRules();

    // The window's show: every row reset (Enable "Y", the rest empty), then the file if it exists.
    void load(const QString& path);
    // Controllo_dati: the first fault of the table; none when it passes.
    TableFault firstFault() const;
    QString validate(const Catalogue& catalogue) const { return firstFault().message(catalogue); }
    void buildDocument(pugi::xml_document& document) const;

    RuleTable table;
    TableFile file;
};

// True when every character of the endpoint belongs to the endpoint character set: ASCII
// letters and digits and ! $ % & ' ( ) * + , - . / : ; = @ _ ~
bool endpointCharactersValid(const QString& endpoint);

}  // namespace lumicor
