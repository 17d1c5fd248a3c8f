/*
 * Checks the two web server JSON documents that a variant 103 compilation writes into the bin
 * folder. The converter document is built from the access settings in ParGen.xml and the enabled
 * rows of HTTP_REST_Server.xml. The listener document carries the port settings and, when switched
 * on, a certificate and key. Each test fills a fresh temporary project, compiles it and compares
 * the whole text. Only the defaults test also checks the closing CR LF, through output().
 */
#include "CompileTestProject.h"

#include <gtest/gtest.h>

namespace lumicor::testing {
namespace {

const QString server = QStringLiteral("httpServerConverter.json");
const QString webserver = QStringLiteral("webserver.json");

TEST(HttpServerDocuments, WithoutProjectFilesTheDefaultsAreWritten)
{
    CompileTestProject project;
    ASSERT_TRUE(project.compile(103).ok());
    EXPECT_EQ(project.output(server), QByteArray("{\"https_only\":false,\"rules\":[]}\r\n"));
    EXPECT_EQ(project.output(webserver),
              QByteArray("{\"certificate\":\"\",\"key\":\"\",\"port\":443,\"insecure_port\":80,\"bind_local\":false}\r\n"));
    // Without project files this variant writes neither MQTT document.
    EXPECT_FALSE(project.hasOutput(QStringLiteral("mqttBroker.json")));
    EXPECT_FALSE(project.hasOutput(QStringLiteral("mqttClientConverter.json")));
}

TEST(HttpServerDocuments, AccessProtectionProtocolAndEnabledRules)
{
    CompileTestProject project;
    project.writeParGen({{"HTTP_REST_En_User_Pass", QStringLiteral("1")},
                         {"HTTP_REST_Username", QStringLiteral("admin")},
                         {"HTTP_REST_Password", QStringLiteral("p\"w")},
                         {"HTTP_REST_Protocol", QStringLiteral("HTTPS")}});
    // Only the exact Enable value Y keeps a row; N, lower-case y and a missing attribute all drop
    // it. The endpoint keeps its blanks, so " /b " is written with them and with its slash
    // escaped.
    project.write(QStringLiteral("HTTP_REST_Server.xml"),
                  R"(<HTTP_REST_Server>)"
                  R"(<row Enable="Y" Endpoint="/api/values" Method="GET" Template="" Mnemonic=""/>)"
                  R"(<row Enable="N" Endpoint="/off" Method="GET" Template="" Mnemonic=""/>)"
                  R"(<row Enable="y" Endpoint="/lower" Method="GET" Template="" Mnemonic=""/>)"
                  R"(<row Endpoint="/none" Method="GET" Template="" Mnemonic=""/>)"
                  R"(<row Enable="Y" Endpoint=" /b " Method="POST" Template="{$VALUE$}" Mnemonic=""/>)"
                  R"(</HTTP_REST_Server><!--SW_VERSION = 1.000-->)");
    ASSERT_TRUE(project.compile(103).ok());
    // basic_auth appears because HTTP_REST_En_User_Pass is 1, and the quote in the password is
    // escaped. HTTPS alone turns https_only on.
    EXPECT_EQ(project.document(server),
              QStringLiteral(R"({"basic_auth":{"username":"admin","password":"p\"w"},"https_only":true,"rules":[)"
                             R"({"endpoint":"\/api\/values","method":"GET","template_string":""},)"
                             R"({"endpoint":" \/b ","method":"POST","template_string":"{$VALUE$}"}]})"));
}

TEST(HttpServerDocuments, NoAccessProtectionAndMixedProtocol)
{
    CompileTestProject project;
    project.writeParGen({{"HTTP_REST_En_User_Pass", QStringLiteral("0")},
                         {"HTTP_REST_Username", QStringLiteral("admin")},
                         {"HTTP_REST_Protocol", QStringLiteral("HTTP + HTTPS")}});
    ASSERT_TRUE(project.compile(103).ok());
    // With the switch at 0 the username is not written even though it is set, and HTTP + HTTPS
    // leaves https_only false.
    EXPECT_EQ(project.document(server), QStringLiteral(R"({"https_only":false,"rules":[]})"));
}

TEST(HttpServerDocuments, CustomCertificateOnlyWhenSwitchedOn)
{
    // With the switch at 0 both fields stay empty. With it at 1, cert.pem is read from the
    // Certificates folder: its CR LF becomes a backslash followed by n, which JSON then escapes
    // again, and each slash becomes an escaped slash. The key is written as typed and is not read
    // from a file.
    const struct {
        const char* useCustom;
        const char* certificate;
        const char* key;
    } cases[] = {{"0", "", ""}, {"1", R"(-----BEGIN\/C-----\\nab\/cd)", "typed"}};
    for (const auto& c : cases) {
        CompileTestProject project;
        project.write(QStringLiteral("Certificates/cert.pem"), "-----BEGIN/C-----\r\nab/cd");
        project.writeParGen({{"HTTP_REST_Use_Custom_Cert", QString::fromLatin1(c.useCustom)},
                             {"HTTP_REST_TLS_Certificate", QStringLiteral("cert.pem")},
                             {"HTTP_REST_TLS_Key", QStringLiteral("typed")}});
        ASSERT_TRUE(project.compile(103).ok());
        EXPECT_EQ(project.document(webserver),
                  QStringLiteral(R"({"certificate":"%1","key":"%2","port":443,"insecure_port":80,"bind_local":false})")
                      .arg(QString::fromLatin1(c.certificate), QString::fromLatin1(c.key)));
    }
}

TEST(HttpServerDocuments, EnabledRuleWithoutTemplateStopsTheRun)
{
    CompileTestProject project;
    project.write(QStringLiteral("HTTP_REST_Server.xml"),
                  R"(<HTTP_REST_Server><row Enable="N" Endpoint="/a"/><row Enable="Y" Endpoint="/b" Method="GET"/></HTTP_REST_Server>)");
    const CompileResult result = project.compile(103);
    // Row numbers count every row, so the disabled first row is skipped without complaint about
    // its missing Method and Template, yet it still makes the failing row number 2.
    EXPECT_EQ(result.message, QStringLiteral("HTTP_REST_Server.xml, row 2: the attribute Template is missing"));
    EXPECT_TRUE(project.outputs().isEmpty()) << "a failed run writes nothing";
}

}  // namespace
}  // namespace lumicor::testing
