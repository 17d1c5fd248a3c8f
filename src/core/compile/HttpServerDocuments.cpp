/*
 * Builds the two HTTP server documents of a compiled project. Server settings come from ParGen.xml
 * switches and texts, and rules come from the enabled rows of HTTP_REST_Server.xml. Both are
 * merged into one THTTP, which httpServerDocument turns into the tree of httpServerConverter.json.
 * The webserver document carries certificate and key texts only when the custom-certificate switch
 * is on. Each Save_ function hands its finished bytes to project.addOutput rather than writing a
 * file itself.
 */
#include "core/compile/HttpServerDocuments.h"

#include "core/common/Xml.h"
#include "core/compile/CertificateText.h"
#include "core/compile/CompileProject.h"
#include "core/compile/RowReader.h"
#include "core/compile/XmlChildren.h"

namespace lumicor {

THTTP httpServerSettings(const ParGenSettings& parGen)
{
    THTTP http;
    http.EnUserPass = parGen.switchOn("HTTP_REST_En_User_Pass");
    http.User = parGen.text("HTTP_REST_Username");
    http.Pass = parGen.text("HTTP_REST_Password");
    // Only the exact, case-sensitive text "HTTPS" sets Https_Only; any other value, an empty one
    // included, leaves it false.
    http.Https_Only = parGen.text("HTTP_REST_Protocol") == QLatin1String("HTTPS");
    return http;
}

std::vector<THTTP_Rule> httpRules(const pugi::xml_document& document)
{
    std::vector<THTTP_Rule> rules;
    // number counts every element child, disabled ones too, so the position given to RowReader
    // follows the file order.
    int number = 0;
    for (const pugi::xml_node& node : elementChildren(rootElement(document))) {
        const RowReader row(node, QStringLiteral("HTTP_REST_Server.xml"), QString(), ++number);
        // Enable must be exactly "Y": "y" or a missing attribute skips the row. Endpoint, Method
        // and Template are demanded only of enabled rows.
        if (row.optional("Enable") == QLatin1String("Y"))
            rules.push_back({row.required("Endpoint"), row.required("Method"), row.required("Template")});
    }
    return rules;
}

TWebserver webserverSettings(const CompileProject& project)
{
    const ParGenSettings& parGen = project.parGen;
    // With the switch off, both strings stay empty and no certificate file is read.
    if (!parGen.switchOn("HTTP_REST_Use_Custom_Cert"))
        return {};
    return {Load_Certificate_Text(project.folder, parGen.text("HTTP_REST_TLS_Certificate")),
            Load_Certificate_Text(project.folder, parGen.text("HTTP_REST_TLS_Key"))};
}

JsonValue httpServerDocument(const THTTP& http)
{
    JsonValue root = JsonValue::object();
    // basic_auth is omitted entirely, not written empty, when the switch is off.
    if (http.EnUserPass) {
        root.add("basic_auth", JsonValue::object()
                                   .add("username", JsonValue::string(http.User))
                                   .add("password", JsonValue::string(http.Pass)));
    }
    JsonValue rules = JsonValue::array();
    for (const THTTP_Rule& rule : http.Rules) {
        rules.append(JsonValue::object()
                         .add("endpoint", JsonValue::string(rule.Endpoint))
                         .add("method", JsonValue::string(rule.Method))
                         .add("template_string", JsonValue::string(rule.Templeate)));
    }
    // Appended after basic_auth, so the member order is basic_auth (when present), https_only,
    // rules.
    root.add("https_only", JsonValue::boolean(http.Https_Only)).add("rules", std::move(rules));
    return root;
}

JsonValue webserverDocument(const TWebserver& webserver)
{
    JsonValue root = JsonValue::object();
    root.add("certificate", JsonValue::string(webserver.certificate))
        .add("key", JsonValue::string(webserver.key))
        .add("port", JsonValue::number(443))
        .add("insecure_port", JsonValue::number(80))
        .add("bind_local", JsonValue::boolean(false));
    return root;
}

void Save_HTTP_Server_Json(const CompileProject& project)
{
    THTTP http = httpServerSettings(project.parGen);
    pugi::xml_document document;
    // When loadXml returns false, Rules stays empty and the document still carries "rules":[].
    if (project.loadXml(QStringLiteral("HTTP_REST_Server.xml"), document))
        http.Rules = httpRules(document);
    project.addOutput(QStringLiteral("httpServerConverter.json"), jsonDocumentBytes(httpServerDocument(http)));
}

void Save_Webserver_Json(const CompileProject& project)
{
    project.addOutput(QStringLiteral("webserver.json"), jsonDocumentBytes(webserverDocument(webserverSettings(project))));
}

}  // namespace lumicor
