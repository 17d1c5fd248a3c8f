#include "core/profinet/gsdml/GsdmlTexts.h"

#include "core/profinet/gsdml/GsdmlChildren.h"
#include "core/profinet/gsdml/GsdmlFields.h"

namespace lumicor::gsdml {

bool TTextItem::Read_Text(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TTextItem> fields[] = {{"TextId", &TTextItem::FTextId}, {"Value", &TTextItem::FValue}};
    return readFields(element, *this, fields, context);
}

bool TPrimaryLanguage::Read_PrimaryLanguage(const pugi::xml_node& element, ReadContext& context)
{
    return readItems(element, context, items("Text", TextList, &TTextItem::Read_Text));
}

bool TLanguage::Read_Language(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TLanguage> fields[] = {{"xml:lang", &TLanguage::FLang}};
    return readFields(element, *this, fields, context)
           && readItems(element, context, items("Text", TextList, &TTextItem::Read_Text));
}

bool TExternalTextList::Read_ExternalTextList(const pugi::xml_node& element, ReadContext& context)
{
    return readChild(element, "PrimaryLanguage", PrimaryLanguage, &TPrimaryLanguage::Read_PrimaryLanguage, context)
           && readItems(element, context, items("Language", LanguageList, &TLanguage::Read_Language));
}

bool TAssign::Read_Assign(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TAssign> fields[] = {{"TextId", &TAssign::FTextId}, {"Content", &TAssign::FContent}};
    return readFields(element, *this, fields, context);
}

bool TValueItem::Read_ValueItem(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TValueItem> fields[] = {
        {"ID", &TValueItem::FID},
        {"Help", &TValueItem::FHelp, Source::ChildTextId},
    };
    return readFields(element, *this, fields, context)
           && readItems(element.child("Assignments"), context, items("Assign", AssignmentsList, &TAssign::Read_Assign));
}

bool TValueList::Read_ValueList(const pugi::xml_node& element, ReadContext& context)
{
    return readItems(element, context, items("ValueItem", ValueItemList, &TValueItem::Read_ValueItem));
}

bool TGraphicItem::Read_GraphicItem(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TGraphicItem> fields[] = {
        {"ID", &TGraphicItem::FID},
        {"GraphicFile", &TGraphicItem::FGraphicFile},
    };
    return readFields(element, *this, fields, context);
}

bool TGraphicsList::Read_GraphicsList(const pugi::xml_node& element, ReadContext& context)
{
    return readItems(element, context, items("GraphicItem", GraphicsList, &TGraphicItem::Read_GraphicItem));
}

bool TGraphicItemRef::Read_GraphicItemRef(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TGraphicItemRef> fields[] = {
        {"TypeGraph", &TGraphicItemRef::FTypeGraph},
        {"GraphicItemTarget", &TGraphicItemRef::FGraphicItemTarget},
    };
    return readFields(element, *this, fields, context);
}

bool TGraphics::Read_Graphics(const pugi::xml_node& element, ReadContext& context)
{
    return readItems(element, context, items("GraphicItemRef", GraphicItemRefList, &TGraphicItemRef::Read_GraphicItemRef));
}

bool TCategoryItem::Read_CategoryItem(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TCategoryItem> fields[] = {
        {"ID", &TCategoryItem::FID},
        {"TextId", &TCategoryItem::FTextId},
        {"InfoText", &TCategoryItem::FInfoText},
    };
    return readFields(element, *this, fields, context);
}

bool TCategoryList::Read_CategoryList(const pugi::xml_node& element, ReadContext& context)
{
    return readItems(element, context, items("CategoryItem", CategoryList, &TCategoryItem::Read_CategoryItem));
}

}  // namespace lumicor::gsdml
