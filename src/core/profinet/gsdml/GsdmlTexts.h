#pragma once

#include "core/profinet/gsdml/GsdmlReadContext.h"

#include <QString>
#include <memory>
#include <vector>

// Texts, value lists, graphics and categories of the application process.
namespace lumicor::gsdml {

struct TTextItem {
    QString FTextId;
    QString FValue;
    bool Read_Text(const pugi::xml_node& element, ReadContext& context);
};

struct TPrimaryLanguage {
    std::vector<TTextItem> TextList;
    bool Read_PrimaryLanguage(const pugi::xml_node& element, ReadContext& context);
};

struct TLanguage {
    QString FLang;  // the xml:lang code
    std::vector<TTextItem> TextList;
    bool Read_Language(const pugi::xml_node& element, ReadContext& context);
};

struct TExternalTextList {
    TPrimaryLanguage PrimaryLanguage;
    std::vector<TLanguage> LanguageList;
    bool Read_ExternalTextList(const pugi::xml_node& element, ReadContext& context);
};

struct TAssign {
    QString FTextId;
    QString FContent;
    bool Read_Assign(const pugi::xml_node& element, ReadContext& context);
};

struct TValueItem {
    QString FID;
    QString FHelp;
    std::vector<TAssign> AssignmentsList;
    bool Read_ValueItem(const pugi::xml_node& element, ReadContext& context);
};

struct TValueList {
    std::vector<TValueItem> ValueItemList;
    bool Read_ValueList(const pugi::xml_node& element, ReadContext& context);
};

struct TGraphicItem {
    QString FID;
    QString FGraphicFile;
    bool Read_GraphicItem(const pugi::xml_node& element, ReadContext& context);
};

struct TGraphicsList {
    std::vector<TGraphicItem> GraphicsList;
    bool Read_GraphicsList(const pugi::xml_node& element, ReadContext& context);
};

struct TGraphicItemRef {
    QString FTypeGraph;
    QString FGraphicItemTarget;
    bool Read_GraphicItemRef(const pugi::xml_node& element, ReadContext& context);
};

// The graphic references of an access point, module or submodule.
struct TGraphics {
    std::vector<TGraphicItemRef> GraphicItemRefList;
    bool Read_Graphics(const pugi::xml_node& element, ReadContext& context);
};

struct TCategoryItem {
    QString FID;
    QString FTextId;
    QString FInfoText;
    bool Read_CategoryItem(const pugi::xml_node& element, ReadContext& context);
};

struct TCategoryList {
    std::vector<TCategoryItem> CategoryList;
    bool Read_CategoryList(const pugi::xml_node& element, ReadContext& context);
};

}  // namespace lumicor::gsdml
