#!/usr/bin/env python3
"""The unreached-functions check on tiny trees of C++ snippets: which functions it lists, and when it fails."""
import pathlib
import runpy
import subprocess
import sys
import tempfile
import textwrap
import types
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-unreached.py"
# The script's name is no module name, so its functions are taken from running it as a file.
check = types.SimpleNamespace(**runpy.run_path(str(SCRIPT)))

# Each row: what it shows, the files of src/, and the functions the check must list.
CASES = [
    (
        "a member nothing calls is listed; one called through an object is not",
        {"src/A.h": "class A { public: void used(); void unused() const; };",
         "src/A.cpp": "void A::used() {}\nvoid A::unused() const {}\nint main() { A a; a.used(); }"},
        {"A::unused"},
    ),
    (
        "a name in a comment or a string literal is no call",
        {"src/A.cpp": r'''
            void helper() {}
            int main()
            {
                // helper();
                /* helper(); */
                const char* text = "helper()";
                const char* raw = R"x(helper() "quoted")x";
                char c = '(';
            }'''},
        {"helper"},
    ),
    (
        "a callback taken by address or handed over by name is reached",
        {"src/A.h": "class A { public: bool onClick(const Args& a); void run(); };",
         "src/A.cpp": '''
            bool A::onClick(const Args& a) { return true; }
            static void tick() {}
            void A::run() { subscribe(CEGUI::Event::Subscriber(&A::onClick, this)); }
            int main() { std::function<void()> f = tick; A().run(); }'''},
        set(),
    ),
    (
        "constructors, destructors and operators are never listed",
        {"src/A.h": '''
            class A
            {
            public:
                explicit A(int x) : x(helperOfConstructor(x)) {}
                ~A() {}
                bool operator==(const A& other) const { return x == other.x; }
                explicit operator bool() const { return x != 0; }
                int operator()(int y) const { return y; }
            private:
                int x;
            };''',
         "src/A.cpp": "int helperOfConstructor(int x) { return x; }\nA::A() : x(0) {}\nA::~A() {}"},
        set(),
    ),
    (
        "an override of a library class's virtual is reached by the library, directly or through our base",
        {"src/L.h": '''
            class Listener : public Ogre::FrameListener
            {
                bool frameStarted(const Ogre::FrameEvent& event) override;
            };
            class Keys : public OIS::KeyListener
            {
                bool keyPressed(const OIS::KeyEvent&) override { return true; }
            };
            class GameKeys : public Keys
            {
                bool keyPressed(const OIS::KeyEvent& event) override;
            };
            class Motion : public btMotionState
            {
                void getWorldTransform(btTransform& transform) const override {}
            };''',
         "src/L.cpp": '''
            bool Listener::frameStarted(const Ogre::FrameEvent& event) { return true; }
            bool GameKeys::keyPressed(const OIS::KeyEvent& event) { return false; }'''},
        set(),
    ),
    (
        "an override of our own interface is listed while nothing calls the name, and reached once something does",
        {"src/Link.h": '''
            class Link { public: virtual void ping() = 0; virtual void pong() {} };
            class Impl final : public Link
            {
                void ping() override {}
                void pong() override;
            };
            class Mixed : public Ogre::FrameListener, public Link { void ping() override; };''',
         "src/Link.cpp": "void Impl::pong() {}\nvoid Mixed::ping() {}\nint main(Link* link) { link->pong(); }"},
        {"Impl::ping", "Mixed::ping"},
    ),
    (
        "a name used only inside a macro is reached",
        {"src/A.cpp": '''
            #define CALL_IT(x) helper(x)
            #include "helperNameInAnInclude.h"
            int helper(int x) { return x; }
            int main() { return CALL_IT(1); }'''},
        set(),
    ),
    (
        "a function called only from unreached functions or from itself is listed",
        {"src/A.cpp": '''
            void leaf() {}
            void dead() { leaf(); }
            int fact(int n) { return n > 1 ? n * fact(n - 1) : 1; }
            int main() {}'''},
        {"leaf", "dead", "fact"},
    ),
    (
        "calls in expressions, conditions, initialisers and member defaults are reached",
        {"src/A.h": '''
            struct Holder { int value = initial(); };
            class A { public: int get() const; static A* make(); };''',
         "src/A.cpp": '''
            namespace {
            int initial() { return 1; }
            int twice(int x) { return 2 * x; }
            bool ready() { return true; }
            int last(int x) { return x; }
            }
            int A::get() const { return twice(1); }
            A* A::make() { return new A; }
            int main()
            {
                int y = 0;
                y = A::make()->get();
                if (ready())
                    y += 1;
                for (int i = 0; i < 3; ++i, last(i)) {}
            }'''},
        set(),
    ),
    (
        "definitions with long return types, qualifiers and templates are found",
        {"src/A.h": '''
            class A
            {
            public:
                [[nodiscard]] static const std::vector<std::pair<int, int>>& pairs();
                std::map<std::string, std::function<void(int)>> table() const noexcept { return {}; }
                virtual Ogre::Vector3* point() const = 0;
                template <typename T> T pick(T a) { return a; }
                auto trailing() -> int { return 0; }
            };''',
         "src/A.cpp": "const std::vector<std::pair<int, int>>& A::pairs() { static std::vector<std::pair<int, int>> p;"
                      " return p; }\nint main() {}"},
        {"A::pairs", "A::table", "A::pick", "A::trailing"},
    ),
    (
        "the check is by name: any function of the name being called reaches every one",
        {"src/A.h": "struct A { void reset(); };\nstruct B { void reset(); };",
         "src/A.cpp": "void A::reset() {}\nvoid B::reset() {}\nint main(A& a) { a.reset(); }"},
        set(),
    ),
    (
        "tests, benchmarks and tools are no callers",
        {"src/A.cpp": "void onlyTested() {}\nint main() {}",
         "tests/ATest.cpp": "TEST(A, B) { onlyTested(); }",
         "tools/tool.cpp": "int main() { onlyTested(); }"},
        {"onlyTested"},
    ),
]


def make_tree(root, files):
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(textwrap.dedent(text))


def listed(files):
    with tempfile.TemporaryDirectory() as work:
        root = pathlib.Path(work)
        make_tree(root, files)
        sources = sorted(p for p in (root / "src").rglob("*") if p.is_file())
        tree = check.Tree((p.relative_to(root).as_posix(), p.read_text()) for p in sources)
        return set(tree.unreached())


class ListedFunctions(unittest.TestCase):
    def test_cases(self):
        for what, files, expected in CASES:
            with self.subTest(what):
                self.assertEqual(listed(files), expected)


class Reasons(unittest.TestCase):
    """The command line: a missing or a stale reason fails and is named; a list with every reason passes."""

    SOURCES = {"src/A.h": "class A { public: void unused(); void used(); };",
               "src/A.cpp": "void A::unused() {}\nvoid A::used() {}\nvoid loose() {}\nint main() { A().used(); }"}

    def run_check(self, reasons):
        with tempfile.TemporaryDirectory() as work:
            root = pathlib.Path(work)
            make_tree(root, self.SOURCES)
            (root / "reasons.txt").write_text(reasons)
            return subprocess.run([sys.executable, str(SCRIPT), str(root), "--reasons", str(root / "reasons.txt")],
                                  capture_output=True, text=True)

    def test_every_reason_given_passes_and_prints_the_length(self):
        result = self.run_check("# kept\nA::unused: read back by the file format\nloose: a debug aid\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("Unreached check: 2 functions", result.stdout)

    def test_a_function_without_reason_fails_naming_it_and_its_place(self):
        result = self.run_check("A::unused: read back by the file format\n")
        self.assertEqual(result.returncode, 1)
        self.assertIn("src/A.cpp:3: loose is called nowhere", result.stderr)
        self.assertNotIn("A::unused", result.stderr)

    def test_a_reason_whose_function_is_reached_or_gone_fails(self):
        result = self.run_check("A::unused: kept\nloose: kept\nA::used: kept\ngone: kept\n")
        self.assertEqual(result.returncode, 1)
        self.assertIn("reasons.txt:3: A::used is no longer an unreached function", result.stderr)
        self.assertIn("reasons.txt:4: gone is no longer an unreached function", result.stderr)

    def test_a_malformed_or_repeated_line_fails(self):
        result = self.run_check("A::unused: kept\nloose: kept\nloose: again\nno reason here\n")
        self.assertEqual(result.returncode, 1)
        self.assertIn("reasons.txt:3: loose has a reason already", result.stderr)
        self.assertIn("reasons.txt:4: not 'name: reason'", result.stderr)


if __name__ == "__main__":
    unittest.main()
