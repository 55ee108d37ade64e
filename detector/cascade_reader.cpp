#include "cascade_reader.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "cascade_check.h"
#include "cascade_text.h"
#include "message_text.h"
#include "pelmora/regular_file.h"
#include "regex_replace.h"

namespace {

using std::to_string;

// Reads one cascade document. Every failure throws THaarError prefixed with the source
// name; nothing is caught, so the first fault ends the load.
class TCascadeReader {
 public:
  explicit TCascadeReader(const std::string& SourceName) : fSource(SourceName) {}

  TCascadeModel Read(const std::string& Text) const {
    pugi::xml_document document;
    ParseWithoutComments(Text, document);
    return ReadModel(document);
  }

 private:
  [[noreturn]] void Fail(const std::string& What) const {
    throw THaarError(Concat({fSource, ": ", What}));
  }

  void Parse(const std::string& Text, unsigned Options, const char* Which,
             pugi::xml_document& Document) const {
    const pugi::xml_parse_result result = Document.load_buffer(Text.data(), Text.size(), Options);
    if (result) return;
    const size_t offset =
        std::min(static_cast<size_t>(std::max<ptrdiff_t>(result.offset, 0)), Text.size());
    const auto line = 1 + std::count(Text.begin(), Text.begin() + offset, '\n');
    Fail(
        Concat({"line ", to_string(line), Which, ": not well-formed XML: ", result.description()}));
  }

  // The document is parsed, written back out without formatting, cleared of every comment
  // (so comments neither count as children nor split an element's text) and parsed again.
  // Text nodes of white space alone are dropped by both parses. Line ends are normalised by the
  // first parse only: a carriage return left in the written text came from "&#13;" and, like a
  // tab, stays inside its piece.
  void ParseWithoutComments(const std::string& Text, pugi::xml_document& Document) const {
    Parse(Text, pugi::parse_default | pugi::parse_comments, "", Document);
    std::ostringstream written;
    Document.save(written, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    static const TRegexReplace Comments("<!--.*?-->", PCRE2_DOTALL, "");
    std::string withoutComments;
    try {
      withoutComments = Comments.ReplaceAll(written.str());
    } catch (const std::runtime_error& error) {
      Fail(error.what());  // so that the message names the file, as every other one does
    }
    Parse(withoutComments, pugi::parse_default & ~pugi::parse_eol, " of the text without comments",
          Document);
  }

  // The first child element named Name; ParentName says where it was looked for.
  pugi::xml_node Child(pugi::xml_node Parent, const char* Name,
                       const std::string& ParentName) const {
    const pugi::xml_node child = Parent.child(Name);
    if (!child) Fail(Concat({"missing element ", Quoted(Name), " in ", ParentName}));
    return child;
  }

  // The single text content of an element; empty when it has none. A text node taken by
  // position (a rectangle written straight into "rects") reads as its own text.
  std::string ElementText(pugi::xml_node Element, const std::string& Where) const {
    if (Element.type() == pugi::node_pcdata || Element.type() == pugi::node_cdata)
      return Element.value();
    std::string text;
    int parts = 0;
    for (pugi::xml_node child : Element.children()) {
      if (child.type() == pugi::node_element)
        Fail(Concat({Where, " holds elements instead of text"}));
      if (++parts > 1) Fail(Concat({Where, " holds more than one text part"}));
      text = child.value();
    }
    return text;
  }

  int32_t ToInt32(std::string_view Text, const std::string& Where) const {
    const auto value = ParseInt32(Text);
    if (!value) Fail(Concat({Where, ": ", Quoted(Text), " is not a 32-bit integer"}));
    return *value;
  }

  double ToReal(std::string_view Text, const std::string& Where) const {
    const auto value = ParseReal(Text);
    if (!value)
      Fail(Concat({Where, ": ", Quoted(Text), " is not a real number within double range"}));
    return *value;
  }

  // A single number may be surrounded by white space, as a pretty-printed file writes it.
  int32_t ReadInt32(pugi::xml_node Parent, const char* Name, const std::string& ParentName) const {
    const std::string where = Concat({Quoted(Name), " in ", ParentName});
    return ToInt32(TrimControlChars(ElementText(Child(Parent, Name, ParentName), where)), where);
  }

  double ReadReal(pugi::xml_node Parent, const char* Name, const std::string& ParentName) const {
    const std::string where = Concat({Quoted(Name), " in ", ParentName});
    return ToReal(TrimControlChars(ElementText(Child(Parent, Name, ParentName), where)), where);
  }

  // Piece Index of a number list; a list too short for it is malformed like any other
  // content. Pieces are taken in order, so a bad piece fails before a missing one.
  // Needed is how many pieces the list must hold at least, for the message.
  const std::string& Piece(const std::vector<std::string>& Pieces, size_t Index, size_t Needed,
                           std::string_view Text, const std::string& Where) const {
    if (Index >= Pieces.size())
      Fail(Concat({Where, ": ", Quoted(TrimControlChars(Text)), " holds ", to_string(Pieces.size()),
                   " numbers, at least ", to_string(Needed), " are needed"}));
    return Pieces[Index];
  }

  void ReadClassifier(pugi::xml_node Node, const std::string& Name, TWeakClassifier& wc) const {
    const std::string nodesWhere = Concat({Quoted("internalNodes"), " in ", Name});
    const std::string nodesText = ElementText(Child(Node, "internalNodes", Name), nodesWhere);
    const std::vector<std::string> nodes = CutNumberList(nodesText);
    const auto node = [&](size_t Index) -> const std::string& {
      return Piece(nodes, Index, 4, nodesText, nodesWhere);
    };
    wc.LeftId = ToInt32(node(0), nodesWhere);
    wc.RightId = ToInt32(node(1), nodesWhere);
    wc.Idx = ToInt32(node(2), nodesWhere);
    wc.Threshold = ToReal(node(3), nodesWhere);
    // Only exactly eight numbers make a second node; any other count leaves it all zero.
    if (nodes.size() == 8) {
      wc.LeftId2 = ToInt32(node(4), nodesWhere);
      wc.RightId2 = ToInt32(node(5), nodesWhere);
      wc.Idx2 = ToInt32(node(6), nodesWhere);
      wc.Threshold2 = ToReal(node(7), nodesWhere);
    }

    const std::string leavesWhere = Concat({Quoted("leafValues"), " in ", Name});
    const std::string leavesText = ElementText(Child(Node, "leafValues", Name), leavesWhere);
    const std::vector<std::string> leaves = CutNumberList(leavesText);
    const auto leaf = [&](size_t Index) -> const std::string& {
      return Piece(leaves, Index, 2, leavesText, leavesWhere);
    };
    wc.Leaf[0] = ToReal(leaf(0), leavesWhere);
    wc.Leaf[1] = ToReal(leaf(1), leavesWhere);
    if (leaves.size() == 3) wc.Leaf[2] = ToReal(leaf(2), leavesWhere);
  }

  // Count is the declared number of children to read from Parent, in document order. The
  // children are checked to be there before anything is sized by the count, so that a huge
  // count in a damaged file fails instead of exhausting memory.
  pugi::xml_node FirstOfCount(pugi::xml_node Parent, int32_t Count, const std::string& ParentName,
                              const std::string& CountName) const {
    int32_t present = 0;
    for (pugi::xml_node child = Parent.first_child(); child && present < Count;
         child = child.next_sibling())
      ++present;
    if (present < Count)
      Fail(Concat({ParentName, " holds ", to_string(present), " of the ", to_string(Count),
                   " children that ", CountName, " declares"}));
    return Parent.first_child();
  }

  void ReadStage(pugi::xml_node Node, const std::string& Name, TStage& Stage) const {
    Stage.StageCount = ReadInt32(Node, "maxWeakCount", Name);
    Stage.Threshold = ReadReal(Node, "stageThreshold", Name);
    if (Stage.StageCount < 0)
      Fail(Concat(
          {Quoted("maxWeakCount"), " in ", Name, " is negative: ", to_string(Stage.StageCount)}));
    if (Stage.StageCount == 0) return;  // "weakClassifiers" may then be absent

    const std::string listName = Concat({Quoted("weakClassifiers"), " in ", Name});
    pugi::xml_node node = FirstOfCount(Child(Node, "weakClassifiers", Name), Stage.StageCount,
                                       listName, Quoted("maxWeakCount"));
    Stage.WC.resize(static_cast<size_t>(Stage.StageCount));
    for (size_t j = 0; j < Stage.WC.size(); ++j, node = node.next_sibling())
      ReadClassifier(node, Concat({Name, ", weak classifier ", to_string(j)}), Stage.WC[j]);
  }

  void ReadFeature(pugi::xml_node Node, const std::string& Name, TFeature& Feature) const {
    const pugi::xml_node rects = Child(Node, "rects", Name);
    Feature.Rects.resize(static_cast<size_t>(std::distance(rects.begin(), rects.end())));
    pugi::xml_node node = rects.first_child();
    for (size_t j = 0; j < Feature.Rects.size(); ++j, node = node.next_sibling()) {
      const std::string where = Concat({Name, ", rectangle ", to_string(j)});
      const std::string text = ElementText(node, where);
      const std::vector<std::string> pieces = CutRectangleText(text);
      const auto piece = [&](size_t Index) -> const std::string& {
        return Piece(pieces, Index, 5, text, where);
      };
      TFeatureRect& rect = Feature.Rects[j];
      rect.x = ToInt32(piece(0), where);
      rect.y = ToInt32(piece(1), where);
      rect.w = ToInt32(piece(2), where);
      rect.h = ToInt32(piece(3), where);
      rect.Weight = ToReal(piece(4), where);
    }
  }

  TCascadeModel ReadModel(const pugi::xml_document& Document) const {
    const pugi::xml_node storage = Child(Document, "opencv_storage", "the document");
    const std::string cascadeName = Quoted("cascade");
    const pugi::xml_node cascade = Child(storage, "cascade", Quoted("opencv_storage"));

    TCascadeModel model;
    model.FeaturesW = ReadInt32(cascade, "width", cascadeName);
    model.FeaturesH = ReadInt32(cascade, "height", cascadeName);
    const int32_t stageCount = ReadInt32(cascade, "stageNum", cascadeName);
    if (stageCount < 0)
      Fail(Concat(
          {Quoted("stageNum"), " in ", cascadeName, " is negative: ", to_string(stageCount)}));
    if (stageCount > 0) {  // "stages" may be absent when there are none
      pugi::xml_node node = FirstOfCount(Child(cascade, "stages", cascadeName), stageCount,
                                         Quoted("stages"), Quoted("stageNum"));
      model.Stages.resize(static_cast<size_t>(stageCount));
      for (size_t i = 0; i < model.Stages.size(); ++i, node = node.next_sibling())
        ReadStage(node, Concat({"stage ", to_string(i)}), model.Stages[i]);
    }

    const pugi::xml_node features = Child(cascade, "features", cascadeName);
    model.Features.resize(static_cast<size_t>(std::distance(features.begin(), features.end())));
    pugi::xml_node node = features.first_child();
    for (size_t i = 0; i < model.Features.size(); ++i, node = node.next_sibling())
      ReadFeature(node, Concat({"feature ", to_string(i)}), model.Features[i]);
    return model;
  }

  const std::string& fSource;
};

std::string ReadWholeFile(const std::string& FileName) {
  TRegularFile file(FileName, MaxCascadeFileBytes);
  std::string text;
  if (!file.ReadAll(text))
    throw THaarError(Concat({FileName, ": cannot be read: ", file.Reason()}));
  return text;
}

}  // namespace

TCascadeModel ReadCascadeText(const std::string& Text, const std::string& SourceName) {
  TCascadeModel model = TCascadeReader(SourceName).Read(Text);
  try {
    CheckCascadeModel(model);
  } catch (const THaarError& error) {
    // The range checks know the model, not where it came from.
    throw THaarError(Concat({SourceName, ": ", error.what()}));
  }
  // Every window passes a cascade without stages, so such a file would put a face everywhere.
  if (model.Stages.empty())
    throw THaarError(
        Concat({SourceName,
                ": the cascade has no stages (\"stageNum\" is 0), so it would take every "
                "window for a face"}));
  return model;
}

TCascadeModel ReadCascadeFile(const std::string& FileName) {
  return ReadCascadeText(ReadWholeFile(FileName), FileName);
}
