// Reading cascade files: piece cutting, number forms, comments, counts, every kind of malformed
// content, and the range checks that guard evaluation.
#include "detector/cascade_reader.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cinttypes>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "pelmora/haar.h"

namespace {

// Every value of a model as text, doubles exact to the last bit, so that a mismatch shows where.
std::string Describe(const TCascadeModel& Model) {
  // The text is a flat dump with no checks of its own, so it also accepts models that the detector
  // would refuse, such as the bare one-classifier model with a 0x0 window used further down.
  std::string text;
  // The longest line is a node's: six 32-bit integers of at most 11 characters, five doubles of at
  // most 24 and 29 fixed characters make 215, well under 512, so nothing is cut off and no
  // difference is lost. A new field in a line has to fit too.
  char line[512];
  // 17 significant digits tell any two different finite doubles apart, so equal texts mean equal
  // values. Fewer digits would let a slightly misread number pass.
  std::snprintf(line, sizeof line, "window %" PRId32 "x%" PRId32 "\n", Model.FeaturesW,
                Model.FeaturesH);
  text += line;
  for (const TStage& stage : Model.Stages) {
    std::snprintf(line, sizeof line, "stage count %" PRId32 " threshold %.17g\n", stage.StageCount,
                  stage.Threshold);
    text += line;
    for (const TWeakClassifier& wc : stage.WC) {
      // The second node and the third leaf are printed even when the file gives none. A reader
      // that left them unset would show up here, and expected models have to spell out their
      // zeros.
      std::snprintf(line, sizeof line,
                    "  node %" PRId32 " %" PRId32 " %" PRId32 " %.17g | %" PRId32 " %" PRId32
                    " %" PRId32 " %.17g | leaves %.17g %.17g %.17g\n",
                    wc.LeftId, wc.RightId, wc.Idx, wc.Threshold, wc.LeftId2, wc.RightId2, wc.Idx2,
                    wc.Threshold2, wc.Leaf[0], wc.Leaf[1], wc.Leaf[2]);
      text += line;
    }
  }
  // All rectangles of a feature go on one line, so a rectangle that ended up in the neighbouring
  // feature changes the text although the order of the numbers stays the same.
  for (const TFeature& feature : Model.Features) {
    text += "feature";
    for (const TFeatureRect& r : feature.Rects) {
      std::snprintf(line, sizeof line, " (%" PRId32 " %" PRId32 " %" PRId32 " %" PRId32 " %.17g)",
                    r.x, r.y, r.w, r.h, r.Weight);
      text += line;
    }
    text += "\n";
  }
  return text;
}

std::string Document(const std::string& Cascade) {
  return "<opencv_storage><cascade>" + Cascade + "</cascade></opencv_storage>";
}

// Both texts go in without escaping, so a case can put comments, character references or broken
// numbers inside them. The "_" element is one entry of a list.
std::string Classifier(const std::string& Nodes, const std::string& Leaves) {
  return "<_><internalNodes>" + Nodes + "</internalNodes><leafValues>" + Leaves +
         "</leafValues></_>";
}

// The declared count is separate from the classifiers on purpose. Stage(2, ...) around one
// classifier must fail for the missing child, while Stage(1, ...) around two entries must read
// just the first. The threshold is fixed at -1.5, which the expected models repeat.
std::string Stage(int MaxWeakCount, const std::string& Classifiers) {
  return "<_><maxWeakCount>" + std::to_string(MaxWeakCount) +
         "</maxWeakCount><stageThreshold>-1.5</stageThreshold><weakClassifiers>" + Classifiers +
         "</weakClassifiers></_>";
}

// Rectangles are checked against this window: (0 0 4 3) fills it exactly and is accepted, while (2
// 0 3 3) reaches column 2 + 3 = 5, past the width of 4, and is refused.
const std::string kWindow = "<width>4</width><height>3</height>";
// A stage without classifiers, whose "weakClassifiers" may then be absent.
const std::string kEmptyStage =
    "<_><maxWeakCount>0</maxWeakCount><stageThreshold>0.</stageThreshold></_>";
// With a single feature the only valid feature index is 0, so an index of 1 is already out of
// range.
const std::string kOneFeature = "<features><_><rects><_>0 0 4 3 -1.</_></rects></_></features>";

// A 4x3 cascade of one stage holding one classifier over one feature of one rectangle; the
// three texts go in as they are.
std::string OneClassifier(const std::string& Nodes, const std::string& Leaves,
                          const std::string& Rect = "0 0 4 3 -1.") {
  // Rectangles are cut more strictly than number lists: "0 0  4 3 -1." has an empty piece between
  // its two spaces and fails, while the same run of spaces in a node or leaf list is just one
  // separator.
  return Document(kWindow + "<stageNum>1</stageNum><stages>" + Stage(1, Classifier(Nodes, Leaves)) +
                  "</stages><features><_><rects><_>" + Rect + "</_></rects></_></features>");
}

// The model that OneClassifier's text should give. Stage count 1, threshold -1.5 and the 4x3
// window are repeated here by hand, so a change to those in the text builders must be made here as
// well.
TCascadeModel OneClassifierModel(const TWeakClassifier& Wc,
                                 const TFeatureRect& Rect = {0, 0, 4, 3, -1.0}) {
  // The braces follow the order of the model's members: stages, features, window width, window
  // height.
  return {{{1, -1.5, {Wc}}}, {{{Rect}}}, 4, 3};
}

// The model of the node text "0 -1 0 0.5" with leaves "1 2". A branch number of 0 or below names a
// leaf by its size, so 0 is the first leaf, -1 the second and -2 the third; 1 in the first node
// leads on to the second node. The second node's zeros and the third leaf's 0.0 stand for values
// the text doesn't give.
const TWeakClassifier kOneNode{0, -1, 0, 0.5, 0, 0, 0, 0.0, {1.0, 2.0, 0.0}};

// A case either has Expected, and the text must load as exactly that model, or has nullopt, and
// the load must fail with a message containing Error.
struct TReadCase {
  const char* Name;
  // Some texts break more than one rule, and the message expected then also fixes which check
  // comes first. With width 0 and stageNum 0 the window is reported, not the lack of stages; with
  // stageNum 0 and no "features", the missing element is.
  std::string Text;
  std::optional<TCascadeModel> Expected;  // the model read, or else:
  // A case that should fail must set this to something. The empty default is found in any string,
  // so the case would pass even if the text loaded.
  const char* Error = "";                 // a fragment of the load's error message
};

// This must stay below the constants it uses, because objects at namespace scope in one file are
// initialised in the order they are defined. On number cutting: spaces separate, but a lone line
// feed or a comment vanishes and joins its neighbours, so "0\n   -1 0 1\n2" gives 0, -1, 0 and 12.
// Lists longer than two nodes or three leaves fall back to the short form: nine node numbers count
// as one node, four leaves as two.
const std::vector<TReadCase> kReadCases = {
    // Well-formed content.
    {"one node, two leaves, laid out like the shipped file",
     OneClassifier("\n            0 -1 0 1.25e-01", "\n            -8.0e-01 6.",
                   "\n            0 0 4 3 -1.\n          "),
     OneClassifierModel({0, -1, 0, 0.125, 0, 0, 0, 0.0, {-0.8, 6.0, 0.0}})},
    {"two nodes, three leaves", OneClassifier("1 -1 0 0.02 0 -2 0 -0.5", "0.3 -0.7 0.9"),
     OneClassifierModel({1, -1, 0, 0.02, 0, -2, 0, -0.5, {0.3, -0.7, 0.9}})},
    {"number forms", OneClassifier("+0 -1 -0 -1.", "2.5e-01 3.E+1", "0 0 4 3 +2.5E0"),
     OneClassifierModel({0, -1, 0, -1.0, 0, 0, 0, 0.0, {0.25, 30.0, 0.0}}, {0, 0, 4, 3, 2.5})},
    {"a lone line feed joins digits, indentation after one separates",
     OneClassifier("0\n   -1 0 1\n2", "1\n\n  2"),
     OneClassifierModel({0, -1, 0, 12.0, 0, 0, 0, 0.0, {1.0, 2.0, 0.0}})},
    {"runs of spaces in number lists", OneClassifier("0    -1  0 0.5", "1     2"),
     OneClassifierModel(kOneNode)},
    {"nine node numbers and four leaves: one node, two leaves",
     OneClassifier("1 -1 0 0.5 0 -2 0 0.25 7", "1 2 3 4"),
     OneClassifierModel({1, -1, 0, 0.5, 0, 0, 0, 0.0, {1.0, 2.0, 0.0}})},
    {"five node numbers: one node", OneClassifier("0 -1 0 0.5 1", "1 2"),
     OneClassifierModel(kOneNode)},
    {"a comment inside a number list joins the text on its sides",
     OneClassifier("0 -1 0 1<!-- x -->2", "1 <!-- y\n -->2"),
     OneClassifierModel({0, -1, 0, 12.0, 0, 0, 0, 0.0, {1.0, 2.0, 0.0}})},
    {"comments before the root, between stages and between classifiers shift no position",
     "<?xml version=\"1.0\"?>\n<!-- licence\n  text -->\n" +
         Document(kWindow + "<stageNum>2</stageNum><stages><!-- a -->" +
                  Stage(1, Classifier("0 -1 1 0.5", "1 2")) + "<!-- b -->" +
                  Stage(2, Classifier("0 -1 0 0.5", "1 2") + "<!-- c -->" +
                               Classifier("0 -2 1 0.25", "3 4 5")) +
                  "</stages><features><!-- d --><_><rects><_>0 0 4 3 -1.</_></rects></_>"
                  "<_><rects><_>0 0 2 3 1.</_><!-- e --><_>2 0 2 3 -1.</_></rects></_></features>"),
     TCascadeModel{{{1, -1.5, {{0, -1, 1, 0.5, 0, 0, 0, 0.0, {1.0, 2.0, 0.0}}}},
                    {2,
                     -1.5,
                     {{0, -1, 0, 0.5, 0, 0, 0, 0.0, {1.0, 2.0, 0.0}},
                      {0, -2, 1, 0.25, 0, 0, 0, 0.0, {3.0, 4.0, 5.0}}}}},
                   {{{{0, 0, 4, 3, -1.0}}}, {{{0, 0, 2, 3, 1.0}, {2, 0, 2, 3, -1.0}}}},
                   4,
                   3}},
    {"children beyond the declared counts are not read",
     Document(kWindow + "<stageNum>1</stageNum><stages>" +
              Stage(1, Classifier("0 -1 0 0.5", "1 2") + "<_>broken</_>") +
              "<_>broken</_></stages>" + kOneFeature),
     OneClassifierModel(kOneNode)},
    {"maxWeakCount 0 without weakClassifiers",
     Document(kWindow +
              "<stageNum>1</stageNum><stages><_><maxWeakCount>0</maxWeakCount><stageThreshold>"
              "0.</stageThreshold></_></stages><features/>"),
     TCascadeModel{{{0, 0.0, {}}}, {}, 4, 3}},
    {"single numbers: the first of a name, case-sensitive, white space around",
     Document("<Width>9</Width><width>\n 4 </width><width>7</width><height>3</height>"
              "<stageNum>\n 1 </stageNum><stages>" +
              kEmptyStage + "</stages><features/>"),
     TCascadeModel{{{0, 0.0, {}}}, {}, 4, 3}},
    {"a rectangle written as bare text of rects",
     Document(kWindow + "<stageNum>1</stageNum><stages>" + kEmptyStage +
              "</stages><features><_><rects>\n 0 0 4 3 -1.\n</rects></_></features>"),
     TCascadeModel{{{0, 0.0, {}}}, {{{{0, 0, 4, 3, -1.0}}}}, 4, 3}},
    {"a second node that no branch reaches is not checked",
     OneClassifier("0 -1 0 0.5 9 -9 9 0.5", "1 2"),
     OneClassifierModel({0, -1, 0, 0.5, 9, -9, 9, 0.5, {1.0, 2.0, 0.0}})},

    // Malformed XML.
    {"not well-formed XML names the line", "<opencv_storage>\n<cascade>\n<width>4</height>",
     std::nullopt, "test.xml: line 3: not well-formed XML"},
    {"an empty file", "", std::nullopt, "test.xml: line 1: not well-formed XML"},
    {"not well-formed once comments are gone",
     Document("<width><![CDATA[<!--]]></width><!-- x -->"), std::nullopt,
     "test.xml: line 1 of the text without comments: not well-formed XML"},

    // Missing elements and children.
    {"missing root", "<opencv_Storage/>", std::nullopt,
     "test.xml: missing element \"opencv_storage\" in the document"},
    {"missing height", Document("<width>4</width><stageNum>0</stageNum><features/>"), std::nullopt,
     "test.xml: missing element \"height\" in \"cascade\""},
    {"missing stages", Document(kWindow + "<stageNum>1</stageNum>" + kOneFeature), std::nullopt,
     "test.xml: missing element \"stages\" in \"cascade\""},
    {"missing features", Document(kWindow + "<stageNum>0</stageNum>"), std::nullopt,
     "test.xml: missing element \"features\" in \"cascade\""},
    {"missing leafValues",
     Document(kWindow + "<stageNum>1</stageNum><stages>" +
              Stage(1, "<_><internalNodes>0 -1 0 0.5</internalNodes></_>") + "</stages>" +
              kOneFeature),
     std::nullopt, "test.xml: missing element \"leafValues\" in stage 0, weak classifier 0"},
    {"missing rects",
     Document(kWindow + "<stageNum>0</stageNum><features><_><rect/></_></features>"), std::nullopt,
     "test.xml: missing element \"rects\" in feature 0"},
    {"fewer stages than stageNum",
     Document(kWindow + "<stageNum>2</stageNum><stages>" +
              Stage(1, Classifier("0 -1 0 0.5", "1 2")) + "</stages>" + kOneFeature),
     std::nullopt, "test.xml: \"stages\" holds 1 of the 2 children that \"stageNum\" declares"},
    {"fewer classifiers than maxWeakCount",
     Document(kWindow + "<stageNum>1</stageNum><stages>" +
              Stage(2, Classifier("0 -1 0 0.5", "1 2")) + "</stages>" + kOneFeature),
     std::nullopt,
     "test.xml: \"weakClassifiers\" in stage 0 holds 1 of the 2 children that "
     "\"maxWeakCount\" declares"},
    {"a huge stageNum fails on the missing children instead of exhausting memory",
     Document(kWindow + "<stageNum>2147483647</stageNum><stages/>" + kOneFeature), std::nullopt,
     "holds 0 of the 2147483647 children"},

    // Counts and texts of the wrong form.
    {"negative stageNum", Document(kWindow + "<stageNum>-1</stageNum>" + kOneFeature), std::nullopt,
     "test.xml: \"stageNum\" in \"cascade\" is negative: -1"},
    {"negative maxWeakCount",
     Document(kWindow + "<stageNum>1</stageNum><stages>" + Stage(-1, "") + "</stages>" +
              kOneFeature),
     std::nullopt, "test.xml: \"maxWeakCount\" in stage 0 is negative: -1"},
    {"an element holding elements", Document("<width><a>4</a></width>"), std::nullopt,
     "test.xml: \"width\" in \"cascade\" holds elements instead of text"},
    {"an element with two text parts", Document("<width>4<![CDATA[2]]></width>"), std::nullopt,
     "test.xml: \"width\" in \"cascade\" holds more than one text part"},
    {"an empty single number", Document("<width></width>"), std::nullopt,
     "test.xml: \"width\" in \"cascade\": \"\" is not a 32-bit integer"},
    {"an integer beyond 32 bits", Document("<width>2147483648</width>"), std::nullopt,
     "\"2147483648\" is not a 32-bit integer"},
    {"a tab stays inside its piece", OneClassifier("0 -1\t0 0.5", "1 2"), std::nullopt,
     "test.xml: \"internalNodes\" in stage 0, weak classifier 0: \"-1\t0\" is not a 32-bit "
     "integer"},
    {"a carriage return written as a character reference stays inside its piece",
     OneClassifier("0 -1 0 1&#13;2", "1 2"), std::nullopt, "\"1\r2\" is not a real number"},
    {"a rectangle with two spaces in a row", OneClassifier("0 -1 0 0.5", "1 2", "0 0  4 3 -1."),
     std::nullopt, "test.xml: feature 0, rectangle 0: \"\" is not a 32-bit integer"},
    {"a real where an integer belongs", OneClassifier("0 -1 1.5 0.5", "1 2"), std::nullopt,
     "\"1.5\" is not a 32-bit integer"},
    {"a comma as decimal separator", OneClassifier("0 -1 0 0.5", "0,5 1"), std::nullopt,
     "test.xml: \"leafValues\" in stage 0, weak classifier 0: \"0,5\" is not a real number"},
    {"a real without digits before the full stop", OneClassifier("0 -1 0 .5", "1 2"), std::nullopt,
     "\".5\" is not a real number"},
    {"a long offending text is cut short in the message",
     OneClassifier("0 -1 0 0.5", "1 2", std::string(100, 'x') + " 0 4 3 -1."), std::nullopt,
     "feature 0, rectangle 0: "
     "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" is "
     "not a 32-bit integer"},
    {"a real beyond double range", OneClassifier("0 -1 0 0.5", "1e999 1"), std::nullopt,
     "\"1e999\" is not a real number within double range"},
    {"too few node numbers", OneClassifier("0 -1 0", "1 2"), std::nullopt,
     "test.xml: \"internalNodes\" in stage 0, weak classifier 0: \"0 -1 0\" holds 3 numbers, "
     "at least 4 are needed"},
    {"an empty node list", OneClassifier(" \n ", "1 2"), std::nullopt,
     "\"\" holds 0 numbers, at least 4 are needed"},
    {"one leaf value", OneClassifier("0 -1 0 0.5", "1"), std::nullopt,
     "\"leafValues\" in stage 0, weak classifier 0: \"1\" holds 1 numbers, at least 2"},
    {"a rectangle of four numbers", OneClassifier("0 -1 0 0.5", "1 2", "0 0 4 3"), std::nullopt,
     "test.xml: feature 0, rectangle 0: \"0 0 4 3\" holds 4 numbers, at least 5 are needed"},

    // Ranges that evaluation relies on.
    {"a feature index past the features", OneClassifier("0 -1 1 0.5", "1 2"), std::nullopt,
     "test.xml: stage 0, weak classifier 0: feature index 1 is outside the 1 features"},
    {"a negative feature index in a reachable second node",
     OneClassifier("0 1 0 0.5 0 -1 -1 0.5", "1 2"), std::nullopt,
     "stage 0, weak classifier 0: second feature index -1 is outside the 1 features"},
    {"a leaf number 3 in node 1", OneClassifier("0 -3 0 0.5", "1 2"), std::nullopt,
     "stage 0, weak classifier 0: right leaf -3 names no leaf"},
    {"a leaf number 3 in node 2", OneClassifier("1 -1 0 0.5 3 0 0 0.5", "1 2"), std::nullopt,
     "stage 0, weak classifier 0: second left leaf 3 names no leaf"},
    {"a rectangle outside the window", OneClassifier("0 -1 0 0.5", "1 2", "2 0 3 3 1."),
     std::nullopt, "test.xml: feature 0, rectangle 0: (2 0 3 3) lies outside the 4x3 base window"},
    {"stageNum 0: a cascade without stages would take every window for a face",
     Document(kWindow + "<stageNum>0</stageNum>" + kOneFeature), std::nullopt,
     "test.xml: the cascade has no stages (\"stageNum\" is 0), so it would take every window for "
     "a face"},
    {"a window without width",
     Document("<width>0</width><height>3</height><stageNum>0</stageNum><features/>"), std::nullopt,
     "test.xml: base window 0x3 is not wider and higher than 0"},
};

// All cases run in one test with non-fatal expectations, so one wrong case doesn't hide the
// results of those after it.
TEST(CascadeReader, ReadsTheModelOrFailsWithAMessageSayingWhatAndWhere) {
  for (const TReadCase& c : kReadCases) {
    // Adds the case's name to any failure reported in this round of the loop; the line number
    // alone would be the same for all cases.
    SCOPED_TRACE(c.Name);
    // Of these two strings, a load that succeeds fills only the model and one that throws fills
    // only the error, so an empty error means that the text was accepted.
    std::string model;
    std::string error;
    try {
      // The second argument is only the name put in front of messages, which is why so many
      // expected texts begin with "test.xml: ". The content comes from memory.
      model = Describe(ReadCascadeText(c.Text, "test.xml"));
    } catch (const std::runtime_error& e) {
      // Only std::runtime_error counts as a proper refusal. Any other exception leaves the loop
      // and fails the test.
      error = e.what();
    }
    if (c.Expected) {
      // Comparing with an empty string, rather than testing for one, prints the message when a
      // good text is refused.
      EXPECT_EQ(error, "");
      // After a refusal the model text is empty, and comparing it would only add a second,
      // misleading failure.
      if (error.empty()) {
        EXPECT_EQ(model, Describe(*c.Expected));
      }
    } else {
      // A text that wrongly loads is caught here too: the error is then empty, and a non-empty
      // fragment isn't found in it.
      EXPECT_NE(error.find(c.Error), std::string::npos)
          << "message: " << error << "\nexpected to contain: " << c.Error;
    }
  }
}

#ifndef _WIN32
// Only a regular file is read, and only up to the size limit: each other file is refused at once
// with its name and what it is. A FIFO without a writer would block an ordinary open for good, so
// an alarm ends the test program should that come back. (On Windows regular_file_test.cpp has
// the same cases.)
TEST(CascadeReader, AFileThatCannotBeReadNamesTheFileAndWhatItIs) {
  // mkdtemp writes the unique name over the six X characters, so this has to be a writable array
  // and not a pointer to a literal.
  char folder[] = "/tmp/cascade_reader_test.XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string fifo = std::string(folder) + "/fifo.xml";
  // No one ever opens this FIFO for writing, which is the situation in which a plain blocking open
  // for reading would wait.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Sparse files: no disk is used for their zeros.
  const std::string atLimit = std::string(folder) + "/at-limit.xml";
  const std::string overLimit = std::string(folder) + "/over-limit.xml";
  // The two sizes sit on either side of the limit: 64 * 1024 * 1024 = 67108864 bytes must still be
  // read, and one byte more must be refused with its size in the message.
  for (const auto& [path, size] :
       {std::pair{atLimit, MaxCascadeFileBytes}, std::pair{overLimit, MaxCascadeFileBytes + 1}}) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(ftruncate(fileno(file), size), 0);
    std::fclose(file);
  }
  // Error is the text that must follow directly after the path and ": ". It may stop short of the
  // message's end.
  struct TCase {
    std::string Path;
    std::string Error;
  };
  const TCase cases[] = {
      {"/nonexistent/cascade.xml", "cannot be read: No such file or directory"},
      {folder, "cannot be read: it is a directory, not a file"},
      {fifo, "cannot be read: it is a FIFO (a named pipe), not a regular file"},
      {"/dev/zero", "cannot be read: it is a device, not a regular file"},
      {overLimit, "cannot be read: it is 67108865 bytes, more than the 64 MB allowed"},
      // Read, and then refused for what it holds.
      {atLimit, "line 1: not well-formed XML"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Path);
    std::string error;
    // SIGALRM ends the process by default, so a load that hangs becomes a failed run after 60
    // seconds. It is armed anew for each path.
    alarm(60);
    try {
      THaar haar(c.Path);
      // This doesn't leave the test, so the remaining paths are still tried and the files below
      // are still removed.
      ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& e) {
      error = e.what();
    }
    // Cancelled as soon as the load is over; a pending alarm would otherwise end the program
    // during some later, unrelated test.
    alarm(0);
    // rfind with position 0 can match only at the very start, so this checks that the message
    // begins with the path and the reason, not merely that it contains them.
    EXPECT_EQ(error.rfind(c.Path + ": " + c.Error, 0), 0u) << error;
  }
  for (const std::string& path : {fifo, atLimit, overLimit}) std::remove(path.c_str());
  // rmdir removes only an empty folder, so the three files have to go first.
  rmdir(folder);
}
#endif

TEST(CascadeReader, ReadsTheShippedCascade) {
  const THaar haar(PELMORA_CASCADE_FILE);
  // These two are ASSERTs because front() and back() below need non-empty lists.
  ASSERT_EQ(haar.Stages().size(), 25u);
  ASSERT_EQ(haar.Features().size(), 2913u);
  EXPECT_EQ(haar.FeaturesW(), 24);
  EXPECT_EQ(haar.FeaturesH(), 24);
  size_t weakClassifiers = 0;
  for (const TStage& stage : haar.Stages()) {
    // The declared count and the classifiers really stored must agree in every stage; the sum
    // below then also shows that no stage is short.
    EXPECT_EQ(static_cast<size_t>(stage.StageCount), stage.WC.size());
    weakClassifiers += stage.WC.size();
  }
  EXPECT_EQ(weakClassifiers, 2913u);

  const TStage& first = haar.Stages().front();
  EXPECT_EQ(first.StageCount, 9);
  // Compared exactly, with no tolerance: the number in the file must become the same double as the
  // compiler makes of this literal.
  EXPECT_EQ(first.Threshold, -5.0425500869750977e+00);
  const TWeakClassifier& wc = first.WC.front();
  // The classifier is wrapped in a model with made-up surroundings, the same on both sides, so
  // that one comparison covers all its fields and prints them on a mismatch.
  EXPECT_EQ(Describe({{{1, 0.0, {wc}}}, {}, 0, 0}),
            Describe({{{1,
                        0.0,
                        {{0,
                          -1,
                          0,
                          -3.1511999666690826e-02,
                          0,
                          0,
                          0,
                          0.0,
                          {2.0875380039215088e+00, -2.2172100543975830e+00, 0.0}}}}},
                      {},
                      0,
                      0}));

  const TStage& last = haar.Stages().back();
  EXPECT_EQ(last.StageCount, 200);
  EXPECT_EQ(last.Threshold, -2.9928278923034668e+00);
  // The last classifier uses the last of the 2913 features, index 2912, so an index shifted by one
  // anywhere in the reading would show here.
  EXPECT_EQ(last.WC.back().Idx, 2912);
  EXPECT_EQ(last.WC.back().Leaf[1], 3.6160000599920750e-03);

  // The first and last features show that rectangles and weights keep their order to the end of
  // the file. In both, the weighted areas cancel out: 12 * 9 * -1 + 12 * 3 * 3 = 0, and 6 * 22 *
  // -1 + 2 * (3 * 11 * 2) = 0.
  EXPECT_EQ(Describe({{}, {haar.Features().front(), haar.Features().back()}, 24, 24}),
            Describe({{},
                      {{{{6, 4, 12, 9, -1.0}, {6, 7, 12, 3, 3.0}}},
                       {{{9, 1, 6, 22, -1.0}, {12, 1, 3, 11, 2.0}, {9, 12, 3, 11, 2.0}}}},
                      24,
                      24}));
}

// A model built in memory passes the same checks as one read from a file.
TEST(CascadeCheck, ADetectorOverAModelInMemoryIsCheckedToo) {
  TCascadeModel model = OneClassifierModel(kOneNode);
  // The unchanged model has to pass first, so that the refusal below can only come from the one
  // value changed. The braces matter: THaar(model) as a statement would declare a new variable
  // called model instead of building a detector from this one.
  EXPECT_NO_THROW(THaar{model});
  // The hardest leaf number to check: its positive counterpart doesn't fit in 32 bits, so negating
  // it before the range check would overflow.
  model.Stages[0].WC[0].LeftId = INT32_MIN;
  try {
    THaar haar(model);
    ADD_FAILURE() << "accepted a leaf number of INT32_MIN";
  } catch (const std::runtime_error& error) {
    // The whole message is compared. It starts at the stage, with no file name in front, since
    // this model wasn't read from a file.
    EXPECT_STREQ(error.what(),
                 "stage 0, weak classifier 0: left leaf -2147483648 names no leaf (0, 1 or 2)");
  }
}

}  // namespace
