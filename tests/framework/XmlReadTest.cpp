/*
 * Pins down how XML attributes become numbers, text and Ogre types, and how a document is loaded
 * from disk. Most tests parse a short text in memory, look an element up by name and hand the node
 * to a readXml or readChildXml function. The XmlReadFile tests write a file to a temporary folder
 * and go through XmlDocument::load, which joins lines, returns false for a missing file and throws
 * XmlParseError for bad or too deeply nested markup. The last test fixes the numbers that
 * hashString must give.
 */
#include "framework/XmlRead.h"
#include "framework/XmlDocument.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The nodes handed out by operator[] belong to doc, so a Parsed object has to outlive the pointers
// taken from it.
struct Parsed
{
    XmlDocument doc;
    explicit Parsed(const std::string& text) { doc.parse(text); }
    XmlNode* operator[](const char* name) { return doc.find(name); }
};

TEST(XmlRead, ValueIsFirstAttributeWhateverItsName)
{
    Parsed xml(R"(<a attr1="5"/><b value="5"/><c x="5" y="9"/><d/>)");
    EXPECT_EQ(readXmlInt(xml["a"]), 5);
    EXPECT_EQ(readXmlInt(xml["b"]), 5);
    EXPECT_EQ(readXmlInt(xml["c"]), 5);
    EXPECT_EQ(readXmlInt(xml["d"]), 0);
    EXPECT_EQ(readXmlString(xml["d"]), "");
}

TEST(XmlRead, NumbersReadLikeStreamInput)
{
    struct Case
    {
        const char* text;
        int asInt;
        float asReal;
        unsigned long asUnsigned;
    };
    // A number is taken from the front of the text after leading spaces, and the rest is ignored.
    // "1e3" is 1 as an int, because reading stops at the 'e', but 1000 as a real. Text with no
    // number in front gives 0. The last value is too big for a 32-bit int and gives 0 rather than
    // the largest int, and "-3" gives 0 as unsigned rather than wrapping round.
    const Case cases[] = {
        {"12abc", 12, 12.0f, 12},
        {"1.9", 1, 1.9f, 1},
        {"", 0, 0.0f, 0},
        {"abc", 0, 0.0f, 0},
        {"  -3", -3, -3.0f, 0},
        {"1e3", 1, 1000.0f, 1},
        {"+7", 7, 7.0f, 7},
        {".5", 0, 0.5f, 0},
        {"-0.25x", 0, -0.25f, 0},
        {"nan", 0, 0.0f, 0},
        {"99999999999", 0, 99999999999.0f, 99999999999ul},
    };
    for (const Case& c : cases) {
        // Adds the input text to the failure message of the three checks below, which would
        // otherwise not show which row failed.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseInt(c.text), c.asInt);
        EXPECT_FLOAT_EQ(parseReal(c.text), c.asReal);
        EXPECT_EQ(parseUnsigned(c.text), c.asUnsigned);
    }
}

TEST(XmlRead, BoolIsIntAboveZero)
{
    // The word "true" has no leading digits, so it reads as 0 and counts as false; 2 is true
    // because the test is above zero, not equal to one.
    Parsed xml(R"(<t1 a="1"/><t2 a="2"/><f0 a="0"/><fm a="-1"/><fe a=""/><fw a="true"/>)");
    EXPECT_TRUE(readXmlBool(xml["t1"]));
    EXPECT_TRUE(readXmlBool(xml["t2"]));
    for (const char* name : {"f0", "fm", "fe", "fw"})
        EXPECT_FALSE(readXmlBool(xml[name])) << name;
}

TEST(XmlRead, VectorsAndOrientationsByPosition)
{
    // Attribute names are misleading on purpose here. In <r> the names run c, b, a, yet the values
    // still fill x, y, z in written order.
    Parsed xml(R"(<v x="1" y="2" z="3"/><r c="1" b="2" a="3"/>)"
               R"(<q w="0.7" x="0" y="0.7" z="0"/><q2 x="0.1" y="0.2" z="0.3" w="0.9"/>)"
               R"(<c r="0.1" g="0.2" b="0.3" a="0.4"/><v2 u="4" v="5"/>)");
    EXPECT_EQ(readXmlVector3(xml["v"]), Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(readXmlVector3(xml["r"]), Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(readXmlQuaternion(xml["q"]), Ogre::Quaternion(0.7f, 0, 0.7f, 0));
    // The first attribute is taken as w even though it is called x, so w is 0.1 and not the 0.9
    // written last.
    EXPECT_FLOAT_EQ(readXmlQuaternion(xml["q2"]).w, 0.1f);
    EXPECT_EQ(readXmlColour(xml["c"]), Ogre::ColourValue(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(readXmlVector2(xml["v2"]), Ogre::Vector2(4, 5));
}

TEST(XmlRead, TooFewAttributesKeepDefaults)
{
    Parsed xml(R"(<v x="1"/><q w="0.5"/><none/><s a="one" b="two"/>)");
    // Components without an attribute stay at their defaults, so the single value fills x and
    // leaves y and z at 0. The quaternion below takes 0.5 as w in the same way and is not
    // normalised.
    EXPECT_EQ(readXmlVector3(xml["v"]), Ogre::Vector3(1, 0, 0));
    EXPECT_EQ(readXmlQuaternion(xml["q"]), Ogre::Quaternion(0.5f, 0, 0, 0));
    EXPECT_EQ(readXmlQuaternion(xml["none"]), Ogre::Quaternion::IDENTITY);
    EXPECT_EQ(readXmlVector2(xml["none"]), Ogre::Vector2::ZERO);
    // A colour without attributes is opaque black: alpha defaults to 1, the other channels to 0.
    EXPECT_EQ(readXmlColour(xml["none"]), Ogre::ColourValue(0, 0, 0, 1));

    std::string s1 = "old1", s2 = "old2", s3 = "old3";
    // Only two attributes exist, so the third string is left untouched. A caller must set its
    // strings beforehand if it relies on them.
    readXmlStrings3(xml["s"], s1, s2, s3);
    EXPECT_EQ(s1, "one");
    EXPECT_EQ(s2, "two");
    EXPECT_EQ(s3, "old3");
}

TEST(XmlRead, ChildReadersGiveDefaultsForMissingChildren)
{
    Parsed xml(R"(<ship><Position x="1" y="2" z="3"/><speed attr1="2.5"/><name attr1="Kes"/></ship>)");
    XmlNode* ship = xml["ship"];
    EXPECT_EQ(readChildXmlVector3(ship, "position"), Ogre::Vector3::ZERO); // names are case-sensitive
    EXPECT_EQ(readChildXmlVector3(ship, "Position"), Ogre::Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(readChildXmlReal(ship, "speed"), 2.5f);
    EXPECT_EQ(readChildXmlInt(ship, "speed"), 2);
    EXPECT_EQ(readChildXmlString(ship, "name"), "Kes");
    EXPECT_EQ(readChildXmlString(ship, "nam"), ""); // full-length name match
    EXPECT_EQ(readChildXmlInt(ship, "missing"), 0);
    EXPECT_EQ(readChildXmlUnsigned(ship, "missing"), 0u);
    EXPECT_FALSE(readChildXmlBool(ship, "missing"));
    EXPECT_EQ(readChildXmlQuaternion(ship, "missing"), Ogre::Quaternion::IDENTITY);
    // A null parent is treated like a missing child, so lookups can be chained without a check in
    // between.
    EXPECT_EQ(readChildXmlInt(nullptr, "speed"), 0);

    // Starting from 9 shows that a missing child yields 0 and not the value held before, unlike
    // the strings of readXmlStrings3.
    float out = 9;
    EXPECT_FLOAT_EQ(readChildXmlRealInto(out, ship, "missing"), 0.0f);
    Ogre::Degree angle;
    readChildXmlRealInto(angle, ship, "speed");
    EXPECT_FLOAT_EQ(angle.valueDegrees(), 2.5f);
}

TEST(XmlRead, ListReadersTakeChildrenInOrderAndRemoveThem)
{
    Parsed xml(R"(<p><id a="4"/><other a="x"/><id a="7"/><keep a="y"/><id a="9"/></p>)");
    XmlNode* parent = xml["p"];
    // The id children are collected although other elements stand between them, and are taken out
    // of the tree. The same call again therefore finds nothing, while children with other names
    // stay readable.
    EXPECT_EQ(readChildXmlIntList(parent, "id"), (std::vector<int>{4, 7, 9}));
    EXPECT_TRUE(readChildXmlIntList(parent, "id").empty());
    EXPECT_EQ(readChildXmlStringList(parent, "other"), (std::vector<std::string>{"x"}));
    EXPECT_EQ(readChildXmlString(parent, "keep"), "y");
}

TEST(XmlRead, EntityReferencesAreDecoded)
{
    Parsed xml(R"(<n attr1="Tom &amp; Jerry &lt;&gt; &quot;&apos; &#65;"/>)");
    EXPECT_EQ(readXmlString(xml["n"]), "Tom & Jerry <> \"' A");
}

TEST(XmlReadFile, JoinsLinesWithoutSeparator)
{
    TempFolder folder;
    // Starts with a UTF-8 byte order mark and mixes both kinds of line end. Line ends are dropped
    // without a space in their place, so the element name split over two lines becomes "ab" and
    // the attribute "1", line end, "2" becomes "12".
    folder.write("f.xml", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<a\nb attr1=\"x\"/>\n<c attr1=\"1\r\n2\"/>");
    std::vector<char> buffer = readFileForXml(folder.path(), "f.xml");
    ASSERT_FALSE(buffer.empty());
    EXPECT_EQ(buffer.back(), '\0');

    XmlDocument doc;
    ASSERT_TRUE(doc.load(folder.path(), "f.xml"));
    EXPECT_EQ(readXmlString(doc.find("ab")), "x");
    EXPECT_EQ(readXmlInt(doc.find("c")), 12);
}

TEST(XmlReadFile, ReadsFilesLargerThanOneReadChunk)
{
    TempFolder folder;
    std::string text;
    // Each line takes 15 bytes plus the digits of i, which makes a file of about 94,000 bytes in
    // total.
    for (int i = 0; i < 5000; ++i)
        text += "<k attr1=\"" + std::to_string(i) + "\"/>\r\n";
    text += "<last attr1=\"end\"/>";
    folder.write("big.xml", text);
    XmlDocument doc;
    ASSERT_TRUE(doc.load(folder.path(), "big.xml"));
    EXPECT_EQ(readXmlString(doc.find("last")), "end");
    // The k elements have no common root, so the document node itself serves as their parent. The
    // last value, 4999, shows that the run was read to its end.
    EXPECT_EQ(readChildXmlIntList(&doc.document(), "k").back(), 4999);
}

TEST(XmlReadFile, MissingFileGivesEmptyDocument)
{
    TempFolder folder;
    // Even without a file the buffer holds its terminating NUL, so the parser always gets a valid,
    // empty string.
    EXPECT_EQ(readFileForXml(folder.path(), "none.xml"), std::vector<char>{'\0'});
    XmlDocument doc;
    EXPECT_FALSE(doc.load(folder.path(), "none.xml"));
    EXPECT_EQ(doc.find("anything"), nullptr);
    EXPECT_EQ(readChildXmlInt(doc.find("anything"), "x"), 0);
    std::filesystem::create_directories(folder.path("folder.xml"));
    doc.load(folder.path(), "folder.xml"); // a folder in a file's place reads as empty
    EXPECT_EQ(doc.document().first_node(), nullptr);
}

TEST(XmlReadFile, MalformedFileThrowsNamingTheFile)
{
    TempFolder folder;
    folder.write("bad.xml", "<a attr1=\"1\"/><b");
    XmlDocument doc;
    try {
        doc.load(folder.path(), "bad.xml");
        // Reached only if load returns normally; without it, accepting the cut-off tag would let
        // the test pass.
        FAIL() << "no error";
    } catch (const XmlParseError& error) {
        EXPECT_NE(std::string(error.what()).find("bad.xml"), std::string::npos) << error.what();
    }
}

// Builds depth copies of open followed by depth copies of close. An empty close leaves the tags
// unclosed, or makes plain siblings when open is complete in itself.
std::string nested(int depth, const std::string& open, const std::string& close)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

TEST(XmlReadFile, NestingBeyondTheBoundIsRefusedNamingTheFileBeforeTheParserRecurses)
{
    const int bound = XmlDocument::maxDepth;
    // The rows sit on both sides of the limit: exactly maxDepth levels load, one more is refused.
    // Where bound levels of <n> are wrapped in one outer element the depth is bound + 1, so the
    // row is refused only if the outer tag was counted as open. A scan that ignored quotes would
    // take x="/>" for the end of a self-closing tag and miss that level.
    const struct
    {
        std::string text;
        bool refused;
    } cases[] = {
        {nested(bound, "<a>", "</a>"), false},
        {nested(bound + 1, "<a>", "</a>"), true},
        {nested(300000, "<a>", "</a>"), true},
        {nested(300000, "<a>", ""), true},
        // Closed siblings, comments, declarations and quoted '>' or '/>' open nothing.
        {nested(bound * 4, "<a/><b x='>'/><!-- <c> --><?p <d> ?><![CDATA[<e>]]>", ""), false},
        {"<!DOCTYPE a [<!ELEMENT a ANY>]>" + nested(bound, "<a>", "</a>"), false},
        {nested(bound, "<a x=\"/\">", "</a>"), false},
        {nested(bound + 1, "<a x=\"/>\">", "</a>"), true},
        {nested(bound, "<a x='\"/>' y=\"'/>\">", "</a>"), false},
        {nested(bound + 1, "<a x='\"/>' y=\"'/>\">", "</a>"), true},
        // A quote is quoting only after '='; in an element's or an attribute's name it is a name character.
        {"<a\"b>" + nested(bound, "<n>", "</n>") + "</a\"b>", true},
        {"<a'b x=\"1\">" + nested(bound, "<n>", "</n>") + "</a'b>", true},
        {"<a b\"c='1'>" + nested(bound, "<n>", "</n>") + "</a>", true},
        // Markup after "<!" that the parser does not know ends at its first '>', brackets or not; a document
        // type's brackets hide what they hold.
        {"<!x [>" + nested(bound + 1, "<n>", "</n>"), true},
        {"<!DOCTYPE[a>" + nested(bound + 1, "<n>", "</n>"), true},
        {"<!DOCTYPE a [" + nested(bound + 1, "<n>", "") + "]>" + nested(bound, "<a>", "</a>"), false},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        folder.write("deep.xml", c.text);
        XmlDocument doc;
        try {
            doc.load(folder.path(), "deep.xml");
            // The text is cut to 60 characters because the deepest case is over two million
            // characters long.
            EXPECT_FALSE(c.refused) << c.text.substr(0, 60);
        } catch (const XmlParseError& error) {
            EXPECT_TRUE(c.refused) << c.text.substr(0, 60) << ": " << error.what();
            EXPECT_NE(std::string(error.what()).find("deep.xml"), std::string::npos) << error.what();
            // A refused load leaves no partial tree behind.
            EXPECT_EQ(doc.document().first_node(), nullptr);
        }
    }
}

TEST(Hash, Djb2OverSignedBytes)
{
    // The hash starts at 5381 and for each byte multiplies by 33 and adds the byte. For "abc" that
    // gives 177670, 5863208 and then 193485963. Bytes are signed, so 0xE9 counts as -23 and gives
    // 177573 - 23 = 177550. Hashing stops at the first NUL, which is why "ab\0cd" equals "ab".
    EXPECT_EQ(hashString(""), 5381u);
    EXPECT_EQ(hashString("abc"), 193485963u);
    EXPECT_EQ(hashString("\xE9"), 177550u);
    EXPECT_EQ(hashString(std::string("ab\0cd", 5)), hashString("ab"));
    // 32-bit wrap on a long identifier, with and without bytes above 127
    EXPECT_EQ(hashString("dreadnaught_pirate_01"), 1283848080u);
    EXPECT_EQ(hashString("D\xC3\xA9molisseur_\xC3\x86r\xC3\xB8_01"), 3964929453u);
}

} // namespace
