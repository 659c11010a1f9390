/*
 * Expands small pieces of markup and compares the result, written as one line of text, with what
 * is expected. The fixture supplies a theme, a row template, a table and a library, which the
 * cases refer to by path. The second test feeds faulty markup to Build and checks that the error
 * names the place of the fault.
 */
#include "platform/assets/expander.h"
#include "support/world_test.h"

namespace zav {
namespace {

// Attributes appear in their stored order, so the expected strings depend on that order as well as
// on the values.
std::string Written(const Markup& element) {
  std::string text = element.tag;
  for (const Attribute& attribute : element.attributes) text += " " + attribute.name + "=" + attribute.value;
  for (const Markup& child : element.children) text += " (" + Written(child) + ")";
  return text;
}

class MarkupTest : public WorldTest {
 protected:
  void SetUp() override {
    AddFile("Theme.xml",
            R"(<Theme><Constants gap="8"/><Style name="big" size="${gap * 4}" bold="true"/></Theme>)");
    AddFile("T/Row.xml", R"(<Template label="none"><Object name="Row"><Box a="1" b="2"/>
                              <Object name="Label"><Text text="${label}"/><Slot/></Object></Object></Template>)");
    // The table's kind is the default for its rows: a and c are mx, and b says sm for itself.
    AddFile("T/Bikes.xml", R"(<Table kind="mx"><Row id="a"/><Row id="b" kind="sm"/><Row id="c"/></Table>)");
    // Repeating over the table makes one Paint per row, and a path that ends in the row's id, such
    // as T/Family/b, picks that one.
    AddFile("T/Family.xml",
            R"(<Library><Repeat table="T/Bikes"><Paint name="${id}" for="${kind}"/></Repeat></Library>)");
  }
  std::string Expanded(const std::string& xml) {
    return Written(Expand(ParseMarkup("<S>" + xml + "</S>", "file"), world().resources()));
  }
};

TEST_F(MarkupTest, WorksInTemplatesTablesAndStyles) {
  // An element's own attribute beats its style, so bold stays false while size becomes 8 * 4 = 32.
  // The index starts at 0 and counts the rows that pass the filter: c is the table's third row but
  // gets 1. A value given to Use fills a parameter, as n does, or else lands on the root element,
  // as y does. Content given to Use merges into a component already there, as Box b=3 does, while
  // a new object goes to the Slot.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<A style="big" bold="false"/>)", "S (A bold=false size=32)"},
      {R"x(<Repeat count="2"><A x="${(index + 1) * gap}"/></Repeat>)x", "S (A x=8) (A x=16)"},
      {R"(<Repeat table="t/bikes" where="kind=mx"><A x="${id}${index}"/></Repeat>)", "S (A x=a0) (A x=c1)"},
      {R"(<Repeat each="p, q"><If value="${item}" not="p"><A x="${item}"/></If></Repeat>)", "S (A x=q)"},
      {R"(<Define name="D" n="1"><A x="${n}"/></Define><Use template="D" n="5" y="6"/>)", "S (A x=5 y=6)"},
      {R"(<Use template="T/Family/b"/>)", "S (Paint name=b for=sm)"},
      {R"(<Use template="T/Row" name="R" label="Hi"><Box b="3"/><Object name="In"/></Use>)",
       "S (Object name=R (Box a=1 b=3) (Object name=Label (Text text=Hi) (Object name=In)))"},
      {R"(<Use template="T/Row"><Remove component="Box"/><Override path="Label" tag="L"><Text size="9"/></Override></Use>)",
       "S (Object name=Row (Object name=Label tag=L (Text text=none size=9)))"},
  };
  for (const auto& [xml, expected] : cases) EXPECT_EQ(Expanded(xml), expected) << xml;
}

TEST_F(MarkupTest, FaultsNameTheFileAndLine) {
  // The wrapping Object adds no line break, so each leading break moves the fault down by one
  // line. A bad attribute is reported on its own line, 3 for sped, and not on the line where its
  // element begins.
  const std::pair<const char*, const char*> cases[] = {
      {"\n<Nothing/>", "test:2: there is no component type"},
      {"\n<Spinner\n sped='1'/>", "test:3: <Spinner> has no field \"sped\""},
      {"<Spinner speed='1 2'/>", "test:1: Spinner.speed: \"1 2\" is not 3 numbers"},
      {"\n<Use template='Lost'/>", "test:2: there is no template"},
      {"<Object name='${lost}'/>", "test:1: there is no value \"lost\""},
      {"<Define name='D'><Use template='D'/></Define><Use template='D'/>", "uses itself"},
      {"\n\n<Object>", "test:3:"},
  };
  for (const auto& test : cases) {
    EXPECT_THAT([&] { Build(std::string("<Object>") + test.first + "</Object>"); },
                ::testing::ThrowsMessage<ContentError>(::testing::HasSubstr(test.second)));
  }
  // A build that fails partway must leave no objects behind.
  EXPECT_EQ(world().object_count(), 0);
}

}  // namespace
}  // namespace zav
