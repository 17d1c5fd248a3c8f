/*
 * Builds the HTTP/REST endpoints window: a single table over rules.table, with its delete
 * question, CSV name and CSV rules, then sets its catalogue texts.
 */
#include "ui/fieldtables/HttpRestWindow.h"

#include "core/fieldtables/FieldTableExchange.h"
#include "core/tables/RowFault.h"

namespace lumicor {

TFHTTPREST_Server::TFHTTPREST_Server(AppContext& context, QWidget* parent)
    : TableWindow(context, "TFHTTPREST_Server", QSize(1150, 480), parent)
{
    // The selected rows are filled into catalogue text 2529 through formatFields.
    const auto deleteQuestion = [this](const QString& rows) { return formatFields(context_.text(2529), {rows}); };
    // The CSV rules are built only when asked for, from rules as they stand at that moment.
    ACG_HTTP_REST = addTable(rules.table,
                             {true, deleteQuestion, "http-rest", [this] { return httpRestCsvRules(rules); }});
    ACG_HTTP_REST->setObjectName(QStringLiteral("ACG_HTTP_REST"));
    Set_Lang();
}

void TFHTTPREST_Server::Set_Lang()
{
    setFrameTexts(2500, 2501, 2502, 2503, 2508, 2509);
    rowButtons->setTexts(context_.catalogue, 2504, 2510);
    setColumnTexts(ACG_HTTP_REST, HttpRestRules::record());
}

}  // namespace lumicor
