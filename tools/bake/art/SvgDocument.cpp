/*
 * Loads an SVG file into a libxml tree, takes the styles and definitions of the files named in
 * data-uses into it, and answers questions about the result. Construction does all the merging, so
 * later calls only read the tree, and SourceOf() edits a deep copy. Elements are handed out as
 * bare node pointers into that tree and are valid only while the document lives. Faults in a
 * drawing leave as ArtError with a file and a line.
 */
#include "bake/art/SvgDocument.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>

#include "bake/art/Picture.h"

namespace bake {
namespace {

const xmlChar* Xml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }
std::string FromXml(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

// Parents come before their children, in document order. The children are listed after the
// callback returns, so a callback must not free the element it is given.
void Visit(SvgElement element, const std::function<void(SvgElement)>& visit) {
  visit(element);
  for (SvgElement child : element.Children()) Visit(child, visit);
}

std::string Dump(xmlDoc* document) {
  xmlChar* text = nullptr;
  int size = 0;
  xmlDocDumpMemory(document, &text, &size);
  std::string source = FromXml(text);
  xmlFree(text);
  return source;
}

// The id that an attribute's value points at, or "".
std::string ReferenceIn(const std::string& attribute, const std::string& value) {
  // Only references within the document count: "#glow" gives "glow", while "other.png" gives "".
  if (attribute == "href") return value.starts_with('#') ? value.substr(1) : "";
  const std::size_t start = value.find("url(#");
  // For "url(#glow)" start is 0 and the bracket is at 9, so 4 characters are taken from 5. Only
  // the first url() of a value is seen.
  return start == std::string::npos ? "" : value.substr(start + 5, value.find(')', start) - start - 5);
}

}  // namespace

std::string SvgElement::Tag() const { return FromXml(node->name); }

bool SvgElement::Has(const char* attribute) const { return xmlHasProp(node, Xml(attribute)) != nullptr; }

std::string SvgElement::Text(const char* attribute) const {
  // libxml returns a copy that the caller must free, or null when the attribute is absent.
  xmlChar* value = xmlGetProp(node, Xml(attribute));
  std::string text = FromXml(value);
  xmlFree(value);
  return text;
}

std::vector<std::string> SvgElement::Words(const char* attribute) const {
  std::string text = Text(attribute);
  // Commas count as blanks, so "0,0 10 10" gives four words. An absent attribute gives none.
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

std::vector<float> SvgElement::Numbers(const char* attribute, std::size_t count) const {
  std::vector<float> numbers;
  for (const std::string& word : Words(attribute)) {
    char* end = nullptr;
    numbers.push_back(std::strtof(word.c_str(), &end));
    // The whole word has to be used up: "12px" stops at the p and fails.
    if (*end != '\0') Fail(fmt::format("'{}' in {} is not a number", word, attribute));
  }
  if (numbers.size() != count) Fail(fmt::format("{} needs {} number(s)", attribute, count));
  return numbers;
}

float SvgElement::Positive(const char* attribute, float fallback) const {
  const float value = Has(attribute) ? Numbers(attribute, 1)[0] : fallback;
  // Written as a negation so that NaN, which strtof accepts, fails too.
  if (!(value > 0)) Fail(fmt::format("{} must be above 0", attribute));
  return value;
}

// The list is a snapshot of the elements, without text or comments, so a caller may move nodes
// while going through it.
std::vector<SvgElement> SvgElement::Children() const {
  std::vector<SvgElement> children;
  for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child)) {
    children.emplace_back(child);
  }
  return children;
}

// With data-only="a b" an element exists in a and b but not in the plain drawing, since Words()
// never yields "". For the same reason data-not cannot exclude the plain drawing. Ancestors are
// not looked at.
bool SvgElement::ExistsIn(const std::string& variant) const {
  const auto lists = [&](const char* attribute) { return std::ranges::count(Words(attribute), variant) > 0; };
  return (!Has("data-variant") || lists("data-variant")) && (!Has("data-only") || lists("data-only")) &&
         !lists("data-not");
}

void SvgElement::Fail(const std::string& reason) const {
  throw ArtError(FromXml(node->doc->URL), int(xmlGetLineNo(node)), reason);
}

SvgDocument::SvgDocument(const std::string& artFolder, const std::string& name)
    : document(Parse(artFolder + "/" + name + ".svg")) {
  std::set<std::string> taken{name};
  // All that is taken in goes before the first original child, so the drawing's own style rules
  // come later and win a tie.
  if (xmlNode* first = Root().node->children) TakeIn(Root(), artFolder, first, taken);
}

SvgDocument::XmlDocument SvgDocument::Parse(const std::string& path) {
  xmlResetLastError();
  constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;
  // Parsing goes on after a fault, and only the first one points at the cause.
  struct Fault {
    int Line = 0;
    std::string Reason;
  } first;
  // The parameter is auto so that the lambda fits the handler type whether or not the libxml
  // headers make the error const.
  xmlSetStructuredErrorFunc(&first, [](void* target, auto error) {
    auto& fault = *static_cast<Fault*>(target);
    if (fault.Reason.empty() && error->level >= XML_ERR_ERROR) fault = {error->line, error->message};
  });
  XmlDocument parsed(xmlReadFile(path.c_str(), nullptr, kOptions), xmlFreeDoc);
  // The handler holds a pointer to a local variable, so it must be removed before this method
  // returns.
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  if (!parsed) throw ArtError(path, first.Line, "bad XML: " + first.Reason.substr(0, first.Reason.find('\n')));
  return parsed;
}

// Goes depth first: if A uses B and B uses C, the order becomes C, B, A, and a file's rules follow
// those it builds on.
void SvgDocument::TakeIn(SvgElement user, const std::string& artFolder, xmlNode* before, std::set<std::string>& taken) {
  for (const std::string& name : user.Words("data-uses")) {
    // Names are marked before the recursion, which ends circles and takes in a shared file once.
    if (!taken.insert(name).second) continue;
    const std::string path = artFolder + "/" + name + ".svg";
    if (!std::filesystem::exists(path)) user.Fail(fmt::format("data-uses names '{}', which is no picture", name));
    const XmlDocument used = Parse(path);
    const SvgElement root(xmlDocGetRootElement(used.get()));
    TakeIn(root, artFolder, before, taken);
    for (SvgElement child : root.Children()) {
      if (child.Tag() != "style" && child.Tag() != "defs") continue;
      // A deep copy is needed because the used document is freed at the end of this round.
      xmlAddPrevSibling(before, xmlDocCopyNode(child.node, document.get(), 1));
    }
  }
}

SvgElement SvgDocument::Root() const { return SvgElement(xmlDocGetRootElement(document.get())); }

void SvgDocument::Check() const {
  static const std::set<std::string> kKnown = {"data-unit", "data-density",  "data-pivot",   "data-slice", "data-kind",
                                               "data-box",  "data-parent",   "data-variant", "data-only",  "data-not",
                                               "data-uses", "data-portrait", "data-part"};
  std::set<std::string> ids;
  // Ids are gathered in a pass of their own, since a reference may point at an element further
  // down.
  Visit(Root(), [&](SvgElement element) { ids.insert(element.Text("id")); });
  Visit(Root(), [&](SvgElement element) {
    if (element.Tag() == "text") element.Fail("pictures hold no <text>; use a label");
    for (xmlAttr* attribute = element.node->properties; attribute; attribute = attribute->next) {
      const std::string name = FromXml(attribute->name);
      if (name.starts_with("data-") && !kKnown.contains(name)) element.Fail("unknown attribute " + name);
      const std::string target = ReferenceIn(name, element.Text(name.c_str()));
      if (!target.empty() && !ids.contains(target)) element.Fail(fmt::format("nothing has the id '{}'", target));
    }
  });
}

std::set<std::string> SvgDocument::Variants() const {
  // Starting with "" has the plain drawing painted even when no attribute names a variant.
  std::set<std::string> variants{""};
  Visit(Root(), [&](SvgElement element) {
    for (const char* attribute : {"data-variant", "data-only", "data-not"}) {
      for (const std::string& word : element.Words(attribute)) variants.insert(word);
    }
  });
  return variants;
}

std::string SvgDocument::Source() const { return Dump(document.get()); }

std::string SvgDocument::SourceOf(const std::string& variant) const {
  const XmlDocument copy(xmlCopyDoc(document.get(), 1), xmlFreeDoc);
  xmlNode* root = xmlDocGetRootElement(copy.get());
  // Nodes are only collected during the walk, because unlinking one there would break the chain of
  // siblings being followed.
  std::vector<xmlNode*> absent, overrides;
  Visit(SvgElement(root), [&](SvgElement element) {
    if (!element.ExistsIn(variant)) {
      absent.push_back(element.node);
    } else if (element.Has("data-variant") && element.Tag() == "style") {
      overrides.push_back(element.node);
    }
  });
  for (xmlNode* style : overrides) {  // the last rule wins
    xmlUnlinkNode(style);
    xmlAddChild(root, style);
  }
  // All are unlinked before one is freed. An absent node may lie inside another, and freeing the
  // outer one first would free the inner one twice.
  for (xmlNode* node : absent) xmlUnlinkNode(node);
  for (xmlNode* node : absent) xmlFreeNode(node);
  // Sprites are addressed by a prefixed id, which cannot collide with that of a definition taken in.
  for (SvgElement child : SvgElement(root).Children()) {
    if (child.Tag() != "g" || !child.Has("id")) continue;
    // A group with the id arm ends up inside a new group with the id layer--arm. It keeps its own
    // id, so references to it still resolve.
    xmlNode* wrapper = xmlNewDocNode(copy.get(), root->ns, Xml("g"), nullptr);
    xmlSetProp(wrapper, Xml("id"), Xml((kLayerPrefix + child.Text("id")).c_str()));
    xmlReplaceNode(child.node, wrapper);
    xmlAddChild(wrapper, child.node);
  }
  // Without these the size follows the viewport that the renderer is given, not one written in the
  // file.
  for (const char* size : {"width", "height"}) xmlUnsetProp(root, Xml(size));
  return Dump(copy.get());
}

}  // namespace bake
