#pragma once

#include <QAnyStringView>
#include <QString>
#include <ostream>
#include <string>
#include <string_view>

namespace lumicor::gsdml {

// A text of a device description, kept as UTF-8 as the file holds it. Most texts are short (IDs,
// data types, text IDs) and need no allocation of their own, which keeps decoding descriptions
// of many megabytes fast and their models small. toQString() gives the text for display.
class TText {
public:
    TText() = default;
    TText(const char* utf8)  // NOLINT(google-explicit-constructor): initial values of fields
        : utf8_(utf8)
    {
    }
    explicit TText(std::string utf8)
        : utf8_(std::move(utf8))
    {
    }

    void assign(std::string_view utf8) { utf8_.assign(utf8); }
    void assign(std::string&& utf8) { utf8_ = std::move(utf8); }

    QString toQString() const { return QString::fromUtf8(utf8_.data(), qsizetype(utf8_.size())); }
    std::string_view view() const { return utf8_; }
    bool isEmpty() const { return utf8_.empty(); }

    friend bool operator==(const TText&, const TText&) = default;
    friend bool operator==(const TText& text, const char* utf8) { return text.utf8_ == utf8; }
    friend bool operator==(const TText& text, const QString& other)
    {
        return QAnyStringView::equal(QUtf8StringView(text.utf8_), other);
    }
    friend std::ostream& operator<<(std::ostream& out, const TText& text) { return out << text.utf8_; }

private:
    std::string utf8_;
};

}  // namespace lumicor::gsdml
