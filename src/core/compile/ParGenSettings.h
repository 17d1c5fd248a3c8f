#pragma once

#include <QString>
#include <array>
#include <memory>
#include <pugixml.hpp>

namespace lumicor {

// The compilation's view of ParGen.xml: elements under the root looked up by name, each on its
// own, a missing one giving the caller's default. The file is read once per compilation.
class ParGenSettings {
public:
    // Reads the project's ParGen.xml; a missing file gives exists() false and every default.
    // Throws CompileError when the file exists but is not well-formed XML.
    static ParGenSettings load(const QString& path);

    bool exists() const { return exists_; }

    bool has(const char* element) const;
    // The element's text as written, or fallback when the element is missing.
    QString text(const char* element, const QString& fallback = {}) const;
    // The element's text read as a decimal integer, or fallback when missing or not a number.
    qint64 number(const char* element, qint64 fallback) const;
    // On only when the text is exactly "1".
    bool switchOn(const char* element) const;

    // The four octet elements prefix + "1" … prefix + "4", each read as a number.
    std::array<qint64, 4> octets(const QString& prefix, const std::array<qint64, 4>& fallback) const;

private:
    bool exists_ = false;
    std::shared_ptr<pugi::xml_document> document_;
    pugi::xml_node root_;
};

}  // namespace lumicor
