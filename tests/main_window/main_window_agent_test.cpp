// The main window's parameters against the simulated switch: what the command line and the
// configuration file give must be what the switch accepts, over SNMPv2c and SNMPv3 authPriv.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/SimSwitch.h"
#include "main_window/MainUnit.h"
#include "mib_catalogue/MibCatalogue.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "snmp_access/VtSNMPRequest.h"
#include "snmp_access/VtSNMPSession.h"
#include "support/MainWindowTestSupport.h"
#include "support/ProgramRunner.h"
#include "support/TestTimeouts.h"

namespace {

using vt_test::SimSwitch;

const char *const RmonStateOid = "1.3.6.1.4.1.32473.11.70.9.2.1.2.4.0";

std::string ConfigFile(int port, const char *version, const char *level, const char *name, const char *auth,
                       const char *priv)
{
    return std::string("[Program Information]\n") + "AgentPort=" + std::to_string(port) + "\nVersion=" + version +
           "\nContextName=\nContextEngineID=\nSecurityModel=3\nSecurityLevel=" + level + "\nSecurityName=" + name +
           "\nAuthProtocol=0\nPrivProtocol=0\nAuthPassword=" + auth + "\nPrivPassword=" + priv + "\n";
}

class MainWindowAgentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sim = std::make_unique<SimSwitch>("standalone");
        Sim->setValue(RmonStateOid, "integer", "3");
        Cwd = std::make_unique<mw_test::ScopedCwd>(Folder.Path);
        Registry = std::make_unique<mw_test::ScopedEnv>(
            "VT_REGISTRY_FILE", Folder.Write("registry.txt", mw_test::RegistryFile("", Folder.Path + "/conf/")));
        OldHandler = SetMessageBoxHandler([](const TMessageBoxRequest &r) {
            ADD_FAILURE() << "message box: " << r.Text;
            return DefaultMessageBoxAnswer(r.Flags);
        });
    }
    void TearDown() override
    {
        delete Window;
        SetMessageBoxHandler(OldHandler);
    }

    TMainForm *Open(const std::string &config, const std::vector<std::string> &params)
    {
        Folder.Write("conf/127.0.0.1.cfg", config);
        SetProgramParameters(params);
        Window = new TMainForm(Application);
        return Window;
    }

    // What a request made now, with the session parameters, reads from the switch.
    std::string ReadRmonState()
    {
        VtSNMPRequest request;
        request.VarList = VtSNMPVarList(CatalogueRows("MibSwitch#23"), SVT_SV, 0);
        request.GetSync(true);
        return request.VarList.Item(0)->Value;
    }

    mw_test::TempFolder Folder;
    std::unique_ptr<SimSwitch> Sim;
    std::unique_ptr<mw_test::ScopedCwd> Cwd;
    std::unique_ptr<mw_test::ScopedEnv> Registry;
    TMessageBoxHandler OldHandler;
    TMainForm *Window = nullptr;
};

TEST_F(MainWindowAgentTest, SnmpV2cFromCommandLineAndConfigurationFile)
{
    TMainForm *w = Open(ConfigFile(Sim->port(), "1", "0", "", "", ""),
                        {"/I127.0.0.1", std::string("/R") + vt_test::kSimReadCommunity,
                         std::string("/W") + vt_test::kSimWriteCommunity});
    EXPECT_EQ(w->Caption(), "127.0.0.1");
    EXPECT_FALSE(w->MenuItem("VACM1")->Enabled());
    EXPECT_EQ(VtSNMPSecurity.Version, 1);
    EXPECT_EQ(VtSNMPDevice.Port, Sim->port());
    EXPECT_EQ(ReadRmonState(), "enabled");
}

TEST_F(MainWindowAgentTest, SnmpV3AuthPrivFromConfigurationFile)
{
    const auto &user = vt_test::kSimUserMd5Des;
    // Level 2 and protocols 1 in the file: authPriv with MD5 and DES.
    std::string config = ConfigFile(Sim->port(), "3", "2", user.name, user.authPassword, user.privPassword);
    config.replace(config.find("AuthProtocol=0"), 14, "AuthProtocol=1");
    config.replace(config.find("PrivProtocol=0"), 14, "PrivProtocol=1");
    TMainForm *w = Open(config, {"/I127.0.0.1", "/Rnone", "/Wnone"});
    EXPECT_EQ(w->Caption(), "127.0.0.1");
    EXPECT_TRUE(w->MenuItem("VACM1")->Enabled());
    EXPECT_EQ(VtSNMPSecurity.SecurityLevel, 3);
    EXPECT_EQ(VtSNMPSecurity.AuthProtocol, 2);
    EXPECT_EQ(VtSNMPSecurity.PrivProtocol, 2);
    EXPECT_EQ(ReadRmonState(), "enabled");
}

TEST_F(MainWindowAgentTest, SnmpV3WrongPasswordIsRefusedByTheSwitch)
{
    const auto &user = vt_test::kSimUserMd5Des;
    std::string config = ConfigFile(Sim->port(), "3", "2", user.name, "wrongAuthPass", user.privPassword);
    config.replace(config.find("AuthProtocol=0"), 14, "AuthProtocol=1");
    config.replace(config.find("PrivProtocol=0"), 14, "PrivProtocol=1");
    Open(config, {"/I127.0.0.1", "/Rnone", "/Wnone"});
    EXPECT_ANY_THROW(ReadRmonState());
}

// The RMON and 802.1X states decide their menu items from what the switch answers (the
// stacking state's binder belongs to the start-up sequence and is tested with it).
struct StateCase {
    const char *Name;
    int Which;          // 0 RMON, 1 802.1X, 2 stacking
    const char *Value;  // the state's value on the switch
    bool Before;        // the items' state before the update
    bool After;
};

const char *const StateOids[] = {"1.3.6.1.4.1.32473.11.70.9.2.1.2.4.0", "1.0.8802.1.1.1.1.1.1.0",
                                 "1.3.6.1.4.1.32473.12.11.1.2.0"};

const StateCase StateCases[] = {
    {"RMON disabled", 0, "2", true, false},
    {"RMON enabled", 0, "3", false, true},
    {"RMON other value keeps", 0, "1", false, false},
    {"8021x disabled", 1, "2", true, false},
    {"8021x enabled", 1, "1", false, true},
    {"8021x other value keeps", 1, "3", false, false},
};

void PrintTo(const StateCase &c, std::ostream *os) { *os << c.Name; }

class MenuStateAgentTest : public MainWindowAgentTest, public ::testing::WithParamInterface<StateCase> {
protected:
    std::vector<TMenuItem *> Items(TMainForm *w, int which)
    {
        if (which == 0)
            return {w->MenuItem("Statistics1"), w->MenuItem("History1"), w->MenuItem("AlarmEvent1")};
        if (which == 1)
            return {w->MenuItem("Auth1")};
        return {w->MenuItem("Unitinformation1")};
    }
    void Update(TMainForm *w, int which)
    {
        if (which == 0)
            w->UpdateRmonMenuState();
        else if (which == 1)
            w->Update8021xMenuState();
        else
            w->UpdateUnitInfoMenuState();
    }
    TMainForm *OpenV2c()
    {
        return Open(ConfigFile(Sim->port(), "1", "0", "", "", ""),
                    {"/I127.0.0.1", std::string("/R") + vt_test::kSimReadCommunity,
                     std::string("/W") + vt_test::kSimWriteCommunity});
    }
};

TEST_P(MenuStateAgentTest, DeviceStateDecidesTheItems)
{
    const StateCase &c = GetParam();
    Sim->setValue(StateOids[c.Which], "integer", c.Value);
    TMainForm *w = OpenV2c();
    for (TMenuItem *i : Items(w, c.Which))
        c.Which == 2 ? i->SetVisible(c.Before) : i->SetEnabled(c.Before);
    Update(w, c.Which);
    for (TMenuItem *i : Items(w, c.Which))
        EXPECT_EQ(c.Which == 2 ? i->Visible() : i->Enabled(), c.After) << i->Name;
}

INSTANTIATE_TEST_SUITE_P(States, MenuStateAgentTest, ::testing::ValuesIn(StateCases));

// A state that cannot be read leaves its items alone and says why on the status bar.
TEST_F(MenuStateAgentTest, FailedReadKeepsTheItemsAndReports)
{
    TMainForm *w = OpenV2c();
    const vt_test::ProductTimeouts silent;  // the stalled read goes unanswered
    Sim->stallSubtree("1.0.8802");
    w->MenuItem("Auth1")->SetEnabled(false);
    w->Update8021xMenuState();
    EXPECT_FALSE(w->MenuItem("Auth1")->Enabled());
    EXPECT_EQ(w->StatusBar->Panels()->Items(0)->Text(), "(SNMPClass) SNMP request timed out!");
}

// The program itself, as the README runs it: it opens its window and keeps running.
TEST_F(MainWindowAgentTest, ProgramKeepsRunningAgainstTheSwitch)
{
    Folder.Write("conf/127.0.0.1.cfg", ConfigFile(Sim->port(), "1", "0", "", "", ""));
    // The program keeps its own time-outs: its first answers must not wait for a backend to start.
    Sim->startBackends();
    mw_test::ProgramRun run(Folder.Path,
                            {"/I127.0.0.1", std::string("/R") + vt_test::kSimReadCommunity,
                             std::string("/W") + vt_test::kSimWriteCommunity},
                            {{"VT_REGISTRY_FILE", Folder.Path + "/registry.txt"}});
    int status = -1;
    EXPECT_FALSE(run.WaitForExit(2000, status)) << "ended with " << status << ": " << run.Stderr();
    EXPECT_EQ(run.Stderr().find("] "), std::string::npos) << run.Stderr();
}

}  // namespace
