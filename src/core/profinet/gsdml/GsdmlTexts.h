/*
 * Declares the structs for external texts, value lists, graphics and categories. Every text is a
 * TText, and every struct has one Read_ method whose reading is defined alongside these
 * declarations. The lists keep their items in the order read. GsdmlLookup builds sorted indexes
 * over the primary-language texts, the value items and the category items, keyed by FTextId or
 * FID.
 */
#pragma once

#include "core/profinet/gsdml/GsdmlReadContext.h"
#include "core/profinet/gsdml/GsdmlText.h"

#include <QString>
#include <memory>
#include <vector>

// Texts, value lists, graphics and categories of the application process.
namespace lumicor::gsdml {

struct TTextItem {
    TText FTextId;
    TText FValue;
    bool Read_Text(XmlCursor& element, ReadContext& context);
};

// The primary language carries no language code, unlike TLanguage.
struct TPrimaryLanguage {
    std::vector<TTextItem> TextList;
    bool Read_PrimaryLanguage(XmlCursor& element, ReadContext& context);
};

struct TLanguage {
    TText FLang;  // the xml:lang code
    std::vector<TTextItem> TextList;
    bool Read_Language(XmlCursor& element, ReadContext& context);
};

struct TExternalTextList {
    // Held by value, so it exists even when the element is absent; its TextList is then empty.
    TPrimaryLanguage PrimaryLanguage;
    std::vector<TLanguage> LanguageList;
    bool Read_ExternalTextList(XmlCursor& element, ReadContext& context);
};

struct TAssign {
    TText FTextId;
    TText FContent;
    bool Read_Assign(XmlCursor& element, ReadContext& context);
};

struct TValueItem {
    TText FID;
    TText FHelp;
    std::vector<TAssign> AssignmentsList;
    bool Read_ValueItem(XmlCursor& element, ReadContext& context);
};

struct TValueList {
    // Items are looked up by FID through TGsdmlLookup::valueItem.
    std::vector<TValueItem> ValueItemList;
    bool Read_ValueList(XmlCursor& element, ReadContext& context);
};

struct TGraphicItem {
    TText FID;
    TText FGraphicFile;
    bool Read_GraphicItem(XmlCursor& element, ReadContext& context);
};

struct TGraphicsList {
    std::vector<TGraphicItem> GraphicsList;
    bool Read_GraphicsList(XmlCursor& element, ReadContext& context);
};

struct TGraphicItemRef {
    TText FTypeGraph;
    TText FGraphicItemTarget;
    bool Read_GraphicItemRef(XmlCursor& element, ReadContext& context);
};

// The graphic references of an access point, module or submodule.
struct TGraphics {
    std::vector<TGraphicItemRef> GraphicItemRefList;
    bool Read_Graphics(XmlCursor& element, ReadContext& context);
};

// FTextId is what TGsdmlLookup::category resolves to display text.
struct TCategoryItem {
    TText FID;
    TText FTextId;
    TText FInfoText;
    bool Read_CategoryItem(XmlCursor& element, ReadContext& context);
};

struct TCategoryList {
    std::vector<TCategoryItem> CategoryList;
    bool Read_CategoryList(XmlCursor& element, ReadContext& context);
};

}  // namespace lumicor::gsdml
