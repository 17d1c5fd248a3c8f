#include "core/texts/LanguageLocale.h"

namespace lumicor {
namespace {

struct KnownLanguage {
    const char16_t* name;
    const char* locale;
};

// Names as a translator would name the file: in the language itself, with and without its
// accents. Qt ships translations of its own texts for each of these locales.
const KnownLanguage knownLanguages[] = {
    {u"English", "en"},    {u"Italiano", "it"},    {u"Deutsch", "de"},     {u"Francais", "fr"},
    {u"Français", "fr"},   {u"Espanol", "es"},     {u"Español", "es"},     {u"Nederlands", "nl"},
    {u"Polski", "pl"},     {u"Portugues", "pt"},   {u"Português", "pt"},   {u"Cesky", "cs"},
    {u"Čeština", "cs"},    {u"Slovensky", "sk"},   {u"Slovenčina", "sk"},  {u"Magyar", "hu"},
    {u"Dansk", "da"},      {u"Suomi", "fi"},       {u"Svenska", "sv"},     {u"Hrvatski", "hr"},
    {u"Catala", "ca"},     {u"Català", "ca"},      {u"Turkce", "tr"},      {u"Türkçe", "tr"},
    {u"Latviesu", "lv"},   {u"Latviešu", "lv"},    {u"Русский", "ru"},     {u"Українська", "uk"},
    {u"Български", "bg"},  {u"日本語", "ja"},      {u"한국어", "ko"},      {u"简体中文", "zh_CN"},
    {u"繁體中文", "zh_TW"},
};

}  // namespace

QString knownLocale(const QString& languageName)
{
    for (const KnownLanguage& known : knownLanguages) {
        if (languageName.compare(QString::fromUtf16(known.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(known.locale);
    }
    return {};
}

}  // namespace lumicor
