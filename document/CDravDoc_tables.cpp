// CDravDoc: attributes shared by value, and deleting and renaming layers and styles together with the drawing
// objects that name them.
#include "document/CDravDoc.h"

#include "core/TextStream.h"

int CDravDoc::FindAttributeIndex(const Attribute& attribute) const {
    int i = 0;
    for (const Attribute& entry : attributes) {
        if (entry == attribute)
            return i;
        ++i;
    }
    return 0;
}

bool CDravDoc::HasAttribute(const Attribute& attribute) const {
    for (const Attribute& entry : attributes)
        if (entry == attribute)
            return true;
    return false;
}

Attribute* CDravDoc::FindOrAddAttribute(int colour, int lineType, double lineTypeScale, int thickness) {
    const Attribute wanted(colour, lineType, lineTypeScale, thickness);
    if (HasAttribute(wanted))
        return attributes.GetAt(FindAttributeIndex(wanted));
    attributes.Add(wanted);
    return attributes.GetAt(attributes.GetCount() - 1);
}

int CDravDoc::FindOrAddAttribute(const Attribute& attribute) {
    // With a full table the result is the last attribute, not the one asked for.
    const Attribute* result =
        FindOrAddAttribute(attribute.Color, attribute.LType, attribute.LTScale, attribute.Thickness);
    return result ? FindAttributeIndex(*result) : 0;
}

void CDravDoc::DeleteLayer(const std::wstring& name) {
    const Layer* first = layers.GetAt(0);
    if (!HasLayer(name) || !first)
        return;
    const std::wstring firstName = first->name;
    for (DrawObj* object : objects)
        if (object->GetLayerName() == name)
            object->SetLayerName(firstName);
    layers.RemoveByName(name);
}

void CDravDoc::DeleteTextStyle(const std::wstring& name) {
    const TextStyle* first = textStyles.GetAt(0);
    if (!first)
        return;
    const std::wstring firstName = first->name;
    for (DrawObj* object : objects)
        if (object->GetTextStyleName() == name)
            object->SetTextStyleName(firstName);
    textStyles.RemoveByName(name);
}

void CDravDoc::DeleteDimensionStyle(const std::wstring& name) {
    const DimensionStyle* first = dimensionStyles.GetAt(0);
    if (!first)
        return;
    const std::wstring firstName = first->GetName();
    for (DrawObj* object : objects)
        if (object->GetDimensionStyleName() == name)
            object->SetDimensionStyleName(firstName);
    dimensionStyles.RemoveByName(name);
}

bool CDravDoc::RenameLayer(const std::wstring& oldName, const std::wstring& typedName) {
    // An empty name could not be read back from the document file.
    const std::wstring newName = FileWord(typedName, L"");
    if (newName.empty())
        return false;
    Layer* layer = layers.FindByName(oldName);
    if (!layer)
        return false;
    layer->name = newName;
    for (DrawObj* object : objects)
        if (object->GetLayerName() == oldName)
            object->SetLayerName(newName);
    return true;
}

bool CDravDoc::RenameTextStyle(const std::wstring& oldName, const std::wstring& typedName) {
    // An empty name could not be read back from the document file.
    const std::wstring newName = FileWord(typedName, L"");
    if (newName.empty())
        return false;
    TextStyle* style = textStyles.FindByName(oldName);
    if (!style)
        return false;
    style->name = newName;
    for (DrawObj* object : objects)
        if (object->GetTextStyleName() == oldName)
            object->SetTextStyleName(newName);
    return true;
}

bool CDravDoc::RenameDimensionStyle(const std::wstring& oldName, const std::wstring& typedName) {
    // An empty name could not be read back from the document file.
    const std::wstring newName = FileWord(typedName, L"");
    if (newName.empty())
        return false;
    DimensionStyle* style = dimensionStyles.FindByName(oldName);
    if (!style)
        return false;
    style->Name = newName;
    for (DrawObj* object : objects)
        if (object->GetDimensionStyleName() == oldName)
            object->SetDimensionStyleName(newName);
    return true;
}
