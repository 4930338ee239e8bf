#pragma once

#include <libxml/tree.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace bake {

// A view of one element. Readers of malformed attributes throw ArtError with the element's line.
class SvgElement {
 public:
  explicit SvgElement(xmlNode* node) : node(node) {}

  std::string Tag() const;
  bool Has(const char* attribute) const;
  std::string Text(const char* attribute) const;  // empty when absent
  std::vector<std::string> Words(const char* attribute) const;
  std::vector<float> Numbers(const char* attribute, std::size_t count) const;
  float Positive(const char* attribute, float fallback) const;
  std::vector<SvgElement> Children() const;
  bool ExistsIn(const std::string& variant) const;
  [[noreturn]] void Fail(const std::string& reason) const;

 private:
  friend class SvgDocument;
  xmlNode* node;
};

// A drawing with the styles and definitions of the files it uses taken in. Throws ArtError.
class SvgDocument {
 public:
  // In SourceOf(), each top-level group is found under its id with this in front.
  static constexpr const char* kLayerPrefix = "layer--";

  // `name` is the path below `artFolder`, without ".svg".
  SvgDocument(const std::string& artFolder, const std::string& name);

  SvgElement Root() const;
  void Check() const;                      // for what the renderer would pass over in silence
  std::set<std::string> Variants() const;  // "" is the plain drawing
  std::string Source() const;              // everything that the result depends on
  std::string SourceOf(const std::string& variant) const;

 private:
  using XmlDocument = std::unique_ptr<xmlDoc, void (*)(xmlDoc*)>;

  static XmlDocument Parse(const std::string& path);
  void TakeIn(SvgElement user, const std::string& artFolder, xmlNode* before, std::set<std::string>& taken);

  XmlDocument document;
};

}  // namespace bake
