/*
 * Reads the text, value, graphic and category elements of the application process into their
 * structs. Each reader declares a static table that binds names to members and hands it to
 * readElement, or passes only child specifications to readChildren when the element has no fields
 * of its own. items() appends every matching child to a vector through the given member reader,
 * and child() fills a single member. All readers pass the same ReadContext down unchanged.
 */
#include "core/profinet/gsdml/GsdmlTexts.h"

#include "core/profinet/gsdml/GsdmlChildren.h"
#include "core/profinet/gsdml/GsdmlFields.h"

namespace lumicor::gsdml {

bool TTextItem::Read_Text(XmlCursor& element, ReadContext& context)
{
    // The table is built once and shared by every call. The "TextId" and "Value" names map to the
    // two members.
    static const Field<TTextItem> fields[] = {{"TextId", &TTextItem::FTextId}, {"Value", &TTextItem::FValue}};
    return readElement(element, *this, fields, context);
}

bool TPrimaryLanguage::Read_PrimaryLanguage(XmlCursor& element, ReadContext& context)
{
    // A primary language has no fields of its own, only its Text children.
    return readChildren(element, context, items("Text", TextList, &TTextItem::Read_Text));
}

bool TLanguage::Read_Language(XmlCursor& element, ReadContext& context)
{
    static const Field<TLanguage> fields[] = {{"xml:lang", &TLanguage::FLang}};
    // One element supplies both the xml:lang field and its list of Text children.
    return readElement(element, *this, fields, context, items("Text", TextList, &TTextItem::Read_Text));
}

bool TExternalTextList::Read_ExternalTextList(XmlCursor& element, ReadContext& context)
{
    // One PrimaryLanguage child fills the by-value member, while every Language child adds one
    // entry to LanguageList.
    return readChildren(element, context,
                        child("PrimaryLanguage", PrimaryLanguage, &TPrimaryLanguage::Read_PrimaryLanguage),
                        items("Language", LanguageList, &TLanguage::Read_Language));
}

bool TAssign::Read_Assign(XmlCursor& element, ReadContext& context)
{
    static const Field<TAssign> fields[] = {{"TextId", &TAssign::FTextId}, {"Content", &TAssign::FContent}};
    return readElement(element, *this, fields, context);
}

bool TValueItem::Read_ValueItem(XmlCursor& element, ReadContext& context)
{
    // Help is the only field here given an explicit Source, ChildTextId. ID uses the table's
    // default.
    static const Field<TValueItem> fields[] = {
        {"ID", &TValueItem::FID},
        {"Help", &TValueItem::FHelp, Source::ChildTextId},
    };
    // The Assign children are collected through an Assignments wrapper, given by within, into
    // AssignmentsList.
    return readElement(element, *this, fields, context,
                       within("Assignments", items("Assign", AssignmentsList, &TAssign::Read_Assign)));
}

bool TValueList::Read_ValueList(XmlCursor& element, ReadContext& context)
{
    return readChildren(element, context, items("ValueItem", ValueItemList, &TValueItem::Read_ValueItem));
}

bool TGraphicItem::Read_GraphicItem(XmlCursor& element, ReadContext& context)
{
    static const Field<TGraphicItem> fields[] = {
        {"ID", &TGraphicItem::FID},
        {"GraphicFile", &TGraphicItem::FGraphicFile},
    };
    return readElement(element, *this, fields, context);
}

bool TGraphicsList::Read_GraphicsList(XmlCursor& element, ReadContext& context)
{
    return readChildren(element, context, items("GraphicItem", GraphicsList, &TGraphicItem::Read_GraphicItem));
}

bool TGraphicItemRef::Read_GraphicItemRef(XmlCursor& element, ReadContext& context)
{
    static const Field<TGraphicItemRef> fields[] = {
        {"TypeGraph", &TGraphicItemRef::FTypeGraph},
        {"GraphicItemTarget", &TGraphicItemRef::FGraphicItemTarget},
    };
    return readElement(element, *this, fields, context);
}

bool TGraphics::Read_Graphics(XmlCursor& element, ReadContext& context)
{
    // Only GraphicItemRef children are read, and each becomes one entry of GraphicItemRefList.
    return readChildren(element, context, items("GraphicItemRef", GraphicItemRefList, &TGraphicItemRef::Read_GraphicItemRef));
}

bool TCategoryItem::Read_CategoryItem(XmlCursor& element, ReadContext& context)
{
    static const Field<TCategoryItem> fields[] = {
        {"ID", &TCategoryItem::FID},
        {"TextId", &TCategoryItem::FTextId},
        {"InfoText", &TCategoryItem::FInfoText},
    };
    return readElement(element, *this, fields, context);
}

bool TCategoryList::Read_CategoryList(XmlCursor& element, ReadContext& context)
{
    return readChildren(element, context, items("CategoryItem", CategoryList, &TCategoryItem::Read_CategoryItem));
}

}  // namespace lumicor::gsdml
