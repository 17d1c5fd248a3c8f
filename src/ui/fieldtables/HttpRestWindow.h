#pragma once

#include "core/fieldtables/HttpRestRules.h"
#include "ui/fieldtables/FieldTableWindow.h"

namespace lumicor {

// "Set HTTP/REST Access": the endpoints of HTTP_REST_Server.xml.
class TFHTTPREST_Server : public FieldTableWindow {
    Q_OBJECT
public:
    explicit TFHTTPREST_Server(AppContext& context, QWidget* parent = nullptr);
    void Set_Lang() override;

    HttpRestRules rules;
    RuleTableView* ACG_HTTP_REST;

protected:
    void loadTables() override { rules.load(context_.state.files.httpRestServer); }
    TableFile& tableFile() override { return rules.file; }
    QString validate() const override { return rules.validate(context_.catalogue); }
    void buildDocument(pugi::xml_document& document) const override { rules.buildDocument(document); }
};

}  // namespace lumicor
