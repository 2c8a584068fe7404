#include "support/AclTestSupport.h"

#include "main_window/StartupParameters.h"
#include "snmp_access/SnmpEngine.h"
#include "snmp_access/VtSNMPSession.h"

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace acl_test {

TempCwd::TempCwd()
{
    char pattern[] = "/tmp/vt-acl-XXXXXX";
    const char *dir = mkdtemp(pattern);
    if (!dir)
        throw std::runtime_error("no temporary folder");
    FPath = dir;
    char old[4096];
    FOld = getcwd(old, sizeof old) ? old : "/tmp";
    if (chdir(FPath.c_str()) != 0)
        throw std::runtime_error("cannot enter " + FPath);
    setenv("VT_REGISTRY_FILE", (FPath + "/no-registry.txt").c_str(), 1);
}

TempCwd::~TempCwd()
{
    if (chdir(FOld.c_str()) != 0) {
        // Nothing else to go back to; the next test makes its own folder anyway.
    }
    const std::string command = "rm -rf '" + FPath + "'";
    if (std::system(command.c_str()) != 0) {
        // A leftover temporary folder is harmless.
    }
}

ScriptedBoxes::ScriptedBoxes()
{
    FSaved = SetMessageBoxHandler([this](const TMessageBoxRequest &r) {
        Shown.push_back(r);
        return DefaultMessageBoxAnswer(r.Flags);
    });
}

ScriptedBoxes::~ScriptedBoxes() { SetMessageBoxHandler(FSaved); }

std::vector<std::string> ScriptedBoxes::Texts() const
{
    std::vector<std::string> out;
    for (const TMessageBoxRequest &r : Shown)
        out.push_back(r.Text);
    return out;
}

AclAgentTest::AclAgentTest(const std::string &Profile) : ProfileName(Profile) {}

void AclAgentTest::SetUp()
{
    Switch = std::make_unique<vt_test::SimSwitch>(ProfileName);
    SetProgramParameters({"/I127.0.0.1", "/Rpublic", "/Wprivate"});
    Main = std::make_unique<TMainForm>(nullptr);
    VtSNMPDevice.Address = "127.0.0.1";
    VtSNMPDevice.Port = static_cast<uint16_t>(Switch->port());
    VtSNMPSecurity.Version = SnmpVersion2c;
    VtSNMPSecurity.ReadCommunity = vt_test::kSimReadCommunity;
    VtSNMPSecurity.WriteCommunity = vt_test::kSimWriteCommunity;
    Main->DeviceIP = "127.0.0.1";
}

std::vector<std::string> AclAgentTest::Sets(const std::string &Root) const
{
    std::vector<std::string> out;
    for (const vt_test::SimSetRecord &r : Switch->setRecord()) {
        std::string oid = r.oid;
        if (oid.compare(0, Root.size() + 1, Root + ".") == 0)
            oid = oid.substr(Root.size() + 1);
        out.push_back(oid + "=" + r.value);
    }
    return out;
}

void AclAgentTest::ClickRow(TListView *List, const std::string &Caption, const std::string &Second)
{
    for (int i = 0; i < List->Items()->Count(); ++i) {
        TListItem *row = List->Items()->Items(i);
        if (row->Caption() == Caption && (Second.empty() || row->ColumnText(1) == Second)) {
            // As a click on the row: the selection first, then the click handler.
            List->SetSelected(row);
            List->Click();
            return;
        }
    }
    ADD_FAILURE() << "no row " << Caption << " " << Second;
}

void AclAgentTest::ClickEmpty(TListView *List)
{
    List->SetSelected(nullptr);
    List->Click();
}

}  // namespace acl_test
