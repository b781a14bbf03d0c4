/*
 * Checks when the container builds, initializes and destroys what is bound in it. The small
 * classes write their life events to one journal, and the tests compare its order after start,
 * resolve and destruction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/log/Log.h"

using namespace ed;
using namespace ed::di;

namespace {

// Shared by the tests in this file, so a test that reads it clears it first.
std::vector<std::string> journal;

struct Settings {
  int delay = 0;
};

class Manager : public Initializable {
 public:
  // Taking Settings here leaves the class without a default constructor, which the last test
  // relies on.
  explicit Manager(Settings s) : settings(s) { journal.push_back("construct manager " + std::to_string(s.delay)); }
  ~Manager() override { journal.push_back("destroy manager"); }
  void Initialize() override { journal.push_back("initialize manager"); }
  Settings settings;
};

class Helper {
 public:
  Helper() { journal.push_back("construct helper"); }
  ~Helper() { journal.push_back("destroy helper"); }
};

class GameInstaller : public Installer {
 public:
  Settings settings{60};
  void InstallBindings(Container& c) override {
    // Bound first, so built first and destroyed last.
    c.bindInterfacesAndSelfTo<Helper>().nonLazy();
    c.bindInterfacesAndSelfTo<Manager>().withArguments(settings).nonLazy();
  }
};

}  // namespace

TEST(Container, BuildsEagerSingletonsWithTheirSettingsThenInitializesThem) {
  journal.clear();
  {
    Container c;
    GameInstaller installer;
    c.install(installer);
    EXPECT_TRUE(journal.empty()) << "nothing is built before start";
    c.start();
    // A second start must add nothing to the journal: no second construction, no second
    // Initialize.
    c.start();
    EXPECT_EQ(journal, (std::vector<std::string>{"construct helper", "construct manager 60", "initialize manager"}));
    ASSERT_NE(c.resolve<Manager>(), nullptr);
    EXPECT_EQ(c.resolve<Manager>()->settings.delay, 60);
    EXPECT_EQ(c.resolve<Manager>(), c.resolve<Manager>());
    // Emptied while the container still lives, so that only the destructors' lines remain to
    // compare.
    journal.clear();
  }
  EXPECT_EQ(journal, (std::vector<std::string>{"destroy manager", "destroy helper"}));
}

TEST(Container, LazyBindingsAreBuiltOnFirstResolveAndUnboundOnesAreNull) {
  journal.clear();
  Container c;
  c.bindInterfacesAndSelfTo<Helper>();
  c.start();
  EXPECT_TRUE(journal.empty());
  EXPECT_NE(c.resolve<Helper>(), nullptr);
  EXPECT_EQ(journal, std::vector<std::string>{"construct helper"});
  EXPECT_EQ(c.resolve<Manager>(), nullptr);
}

TEST(Container, ABindingWithoutArgumentsIsLoggedNotBuilt) {
  LogCapture log;
  Container c;
  c.bindInterfacesAndSelfTo<Manager>().nonLazy();  // Manager has no default constructor
  c.start();
  EXPECT_EQ(c.resolve<Manager>(), nullptr);
  // Start and resolve together log two errors, and neither throws.
  EXPECT_EQ(log.errors(), 2);
}
