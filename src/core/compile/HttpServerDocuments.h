#pragma once

#include "core/compile/Json.h"

#include <QString>
#include <pugixml.hpp>
#include <vector>

namespace lumicor {

struct CompileProject;
class ParGenSettings;

struct THTTP_Rule {
    QString Endpoint;
    QString Method;
    QString Templeate;
};

struct THTTP {
    bool EnUserPass = false;
    QString User;
    QString Pass;
    bool Https_Only = false;
    std::vector<THTTP_Rule> Rules;
};

struct TWebserver {
    QString certificate;
    QString key;
};

// The server settings of ParGen.xml (defaults when it does not exist).
THTTP httpServerSettings(const ParGenSettings& parGen);
// The rows of HTTP_REST_Server.xml whose Enable is exactly "Y"; throws CompileError when such
// a row lacks Endpoint, Method or Template.
std::vector<THTTP_Rule> httpRules(const pugi::xml_document& document);
TWebserver webserverSettings(const CompileProject& project);

JsonValue httpServerDocument(const THTTP& http);
JsonValue webserverDocument(const TWebserver& webserver);

// Write bin/httpServerConverter.json and bin/webserver.json; throw CompileError on failure.
void Save_HTTP_Server_Json(const CompileProject& project);
void Save_Webserver_Json(const CompileProject& project);

}  // namespace lumicor
