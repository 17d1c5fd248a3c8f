/*
 * Declares the HTTP/REST window. It ties a TableWindow to one HttpRestRules, which loads from the
 * project's httpRestServer file, saves through rules.file, gives the first fault and builds the
 * saved document.
 */
#pragma once

#include "core/fieldtables/HttpRestRules.h"
#include "ui/common/TableWindow.h"

namespace lumicor {

// "Set HTTP/REST Access": the endpoints of HTTP_REST_Server.xml.
class TFHTTPREST_Server : public TableWindow {
    Q_OBJECT
public:
    explicit TFHTTPREST_Server(AppContext& context, QWidget* parent = nullptr);
    void Set_Lang() override;

    // Holds the table shown in ACG_HTTP_REST and the file it is saved through.
    HttpRestRules rules;
    RuleTableView* ACG_HTTP_REST;

protected:
    void loadTables() override { rules.load(context_.state.files.httpRestServer); }
    TableFile& tableFile() override { return rules.file; }
    TableFault firstFault() const override { return rules.firstFault(); }
    void buildDocument(pugi::xml_document& document) const override { rules.buildDocument(document); }
};

}  // namespace lumicor
