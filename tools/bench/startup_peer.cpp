// The start-up benchmark's peer: one process over net-snmp's library that sends the
// program's start-up requests, read from a plan the benchmark writes from the same
// catalogue rows, in the program's order and pacing: one request out at a time, each
// sent once the reply to the previous one is in; a table walk is one GET-NEXT per row
// carrying every column the program reads, until the columns leave the table.
//
// Usage: startup_peer <port> <plan-file>
// Plan lines (SNMPv2c, community "public", 127.0.0.1):
//   walk <column-oid>...   a table walk
//   get <oid>...           one GET
//   probe <oid>...         one GET of a group of probes; a port without the instance is an
//                          answer, but the first refused or unanswered one ends its group,
//                          as the program stops asking there
// Prints "PEER <requests> <failures>"; exits 0 when every walk and get succeeded.
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Oid {
    oid Ids[MAX_OID_LEN];
    size_t Len = 0;
};

bool Parse(const std::string &Text, Oid &Out)
{
    Out.Len = 0;
    std::stringstream in(Text);
    std::string part;
    while (std::getline(in, part, '.')) {
        if (part.empty())
            continue;
        if (Out.Len >= MAX_OID_LEN)
            return false;
        Out.Ids[Out.Len++] = std::strtoul(part.c_str(), nullptr, 10);
    }
    return Out.Len > 0;
}

bool Under(const oid *Name, size_t Len, const Oid &Base)
{
    return Len > Base.Len && snmp_oid_compare(Name, Base.Len, Base.Ids, Base.Len) == 0;
}

int Requests = 0;

// One request and its reply; the reply is freed by the caller. False on no reply or an error.
bool Exchange(netsnmp_session *Session, netsnmp_pdu *Pdu, netsnmp_pdu **Reply)
{
    ++Requests;
    *Reply = nullptr;
    const int status = snmp_synch_response(Session, Pdu, Reply);
    return status == STAT_SUCCESS && *Reply && (*Reply)->errstat == SNMP_ERR_NOERROR;
}

enum class Answer { Value, NoSuchValue, Refused };

Answer Get(netsnmp_session *Session, const std::vector<Oid> &Ids)
{
    netsnmp_pdu *pdu = snmp_pdu_create(SNMP_MSG_GET);
    for (const Oid &id : Ids)
        snmp_add_null_var(pdu, id.Ids, id.Len);
    netsnmp_pdu *reply = nullptr;
    Answer answer = Exchange(Session, pdu, &reply) ? Answer::Value : Answer::Refused;
    if (answer == Answer::Value)
        for (netsnmp_variable_list *v = reply->variables; v; v = v->next_variable)
            if (v->type == SNMP_NOSUCHOBJECT || v->type == SNMP_NOSUCHINSTANCE || v->type == SNMP_ENDOFMIBVIEW)
                answer = Answer::NoSuchValue;
    if (reply)
        snmp_free_pdu(reply);
    return answer;
}

bool Walk(netsnmp_session *Session, const std::vector<Oid> &Columns)
{
    std::vector<Oid> next = Columns;
    for (;;) {
        netsnmp_pdu *pdu = snmp_pdu_create(SNMP_MSG_GETNEXT);
        for (const Oid &c : next)
            snmp_add_null_var(pdu, c.Ids, c.Len);
        netsnmp_pdu *reply = nullptr;
        if (!Exchange(Session, pdu, &reply)) {
            if (reply)
                snmp_free_pdu(reply);
            return false;
        }
        size_t k = 0, inside = 0;
        for (netsnmp_variable_list *v = reply->variables; v && k < next.size(); v = v->next_variable, ++k) {
            if (v->type == SNMP_ENDOFMIBVIEW || !Under(v->name, v->name_length, Columns[k]))
                continue;
            ++inside;
            next[k].Len = v->name_length;
            std::copy(v->name, v->name + v->name_length, next[k].Ids);
        }
        snmp_free_pdu(reply);
        if (inside < Columns.size())
            return true;  // the columns have left the table
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: startup_peer <port> <plan-file>\n");
        return 2;
    }
    const std::string peer = std::string("udp:127.0.0.1:") + argv[1];
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    setenv("MIBS", "", 1);
    init_snmp("startup_peer");

    netsnmp_session config;
    snmp_sess_init(&config);
    config.version = SNMP_VERSION_2c;
    config.peername = const_cast<char *>(peer.c_str());
    static char community[] = "public";
    config.community = reinterpret_cast<u_char *>(community);
    config.community_len = sizeof community - 1;
    config.timeout = 5 * 1000000L;
    config.retries = 1;
    netsnmp_session *session = snmp_open(&config);
    if (!session) {
        std::fprintf(stderr, "startup_peer: cannot open the session\n");
        return 2;
    }

    std::ifstream plan(argv[2]);
    std::string line;
    int failures = 0;
    bool probeFailed = false;
    while (std::getline(plan, line)) {
        std::stringstream in(line);
        std::string kind, text;
        in >> kind;
        std::vector<Oid> ids;
        while (in >> text) {
            Oid id;
            if (!Parse(text, id)) {
                std::fprintf(stderr, "startup_peer: bad identifier %s\n", text.c_str());
                return 2;
            }
            ids.push_back(id);
        }
        if (ids.empty())
            continue;
        if (kind != "probe")
            probeFailed = false;
        if (kind == "walk") {
            failures += Walk(session, ids) ? 0 : 1;
        } else if (kind == "get") {
            failures += Get(session, ids) == Answer::Value ? 0 : 1;
        } else if (kind == "probe") {
            if (!probeFailed)
                probeFailed = Get(session, ids) == Answer::Refused;
        } else {
            std::fprintf(stderr, "startup_peer: unknown plan line %s\n", line.c_str());
            return 2;
        }
    }
    snmp_close(session);
    std::printf("PEER %d %d\n", Requests, failures);
    return failures == 0 ? 0 : 1;
}
