/*
 * Converts between XML property lists and Variant trees. Reading parses the text into a tinyxml2
 * document and walks it recursively from the first element under plist, copying text so that the
 * result outlives the document. Writing is flat: one dict of scalars, streamed through a printer.
 */
#include "engine/files/PropertyList.h"

#include <tinyxml2.h>

#include <map>

namespace {

using tinyxml2::XMLElement;

Variant readValue(const XMLElement& element);

std::string textOf(const XMLElement& element) {
    return element.GetText() ? element.GetText() : "";
}

VariantMap readDictionary(const XMLElement& element) {
    VariantMap map;
    // A key's value is the next sibling element, whatever its kind. A final key without one is
    // skipped, and a repeated key keeps its last value.
    for (auto* key = element.FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        if (const XMLElement* value = key->NextSiblingElement())
            map[textOf(*key)] = readValue(*value);
    }
    return map;
}

VariantList readArray(const XMLElement& element) {
    VariantList list;
    for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        list.push_back(readValue(*child));
    return list;
}

// The XML parser refuses deep nesting, which bounds this recursion.
Variant readValue(const XMLElement& element) {
    const std::string_view kind = element.Name();
    if (kind == "dict")
        return readDictionary(element);
    if (kind == "array")
        return readArray(element);
    if (kind == "true" || kind == "false")
        return kind == "true";
    Variant text = textOf(element);
    // toInt saturates, so the comparison fails for what an int cannot hold: 3000000000 against
    // 2147483647 goes on to become a double.
    if (kind == "integer" && text.toDouble() == text.toInt())
        return text.toInt();
    if (kind == "integer" || kind == "real")
        return text.toDouble();
    return kind == "string" ? text : Variant();
}

void writeElement(tinyxml2::XMLPrinter& printer, const char* name, const std::string& text) {
    printer.OpenElement(name);
    // Pushing even an empty text would end the opening tag. Without it the element comes out
    // self-closed, the usual form of true and false.
    if (!text.empty())
        printer.PushText(text.c_str());
    printer.CloseElement();
}

void writeScalar(tinyxml2::XMLPrinter& printer, const Variant& value) {
    // Int goes before isNumber, which covers it too. Other numbers are widened to double to get 16
    // digits instead of 7: the float 0.1 is written as 0.1000000014901161, which converts back to
    // the same float.
    if (value.isBool())
        writeElement(printer, value.toBool() ? "true" : "false", "");
    else if (value.kind() == Variant::Kind::Int)
        writeElement(printer, "integer", value.toString());
    else if (value.isNumber())
        writeElement(printer, "real", Variant(value.toDouble()).toString());
    else
        writeElement(printer, "string", value.toString());
}

} // namespace

Variant parsePropertyList(const std::string& xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS)
        return {};
    const XMLElement* plist = document.FirstChildElement("plist");
    const XMLElement* root = plist ? plist->FirstChildElement() : nullptr;
    return root ? readValue(*root) : Variant();
}

std::string writePropertyList(const VariantMap& scalars) {
    tinyxml2::XMLPrinter printer;
    printer.PushHeader(false, true);
    printer.OpenElement("plist");
    printer.OpenElement("dict");
    // Sorted because a hash map's order is unspecified; equal dictionaries thus give equal text.
    for (const auto& [key, value] : std::map<std::string, Variant>(scalars.begin(), scalars.end())) {
        writeElement(printer, "key", key);
        writeScalar(printer, value);
    }
    printer.CloseElement();
    printer.CloseElement();
    return printer.CStr();
}
