#!/usr/bin/env python3
"""Starts the simulated switch: net-snmp's snmpd on 127.0.0.1 with our backend.

  simswitch.py --profile FILE --dir DIR --port N [--announce]
  simswitch.py --profile FILE --check

Writes a private snmpd configuration into DIR (persistent data in DIR/persist,
the control file DIR/control, the SET record DIR/sets.log, snmpd's log
DIR/snmpd.log) and then replaces itself by snmpd in the foreground, so the
caller's child process id is snmpd's. --port 0 picks a free port.
Exit status 2: bad profile (the message names the file and the line);
3: the port is in use.
"""

import argparse
import os
import shutil
import socket
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True   # nothing written into the source tree
import simswitch_backend as backend  # noqa: E402

# Subtrees the backend always serves; a profile adds more with "#!subtree".
SUBTREES = [
    '1.3.6.1.2.1.1',         # system
    '1.3.6.1.2.1.2',         # interfaces (ifTable)
    '1.3.6.1.2.1.16',        # RMON
    '1.3.6.1.2.1.17',        # BRIDGE, P-BRIDGE, Q-BRIDGE
    '1.3.6.1.2.1.31',        # IF-MIB ifXTable
    '1.3.6.1.4.1.32473',     # the switch's enterprise subtree
]

# snmpd's own modules that stay: the SNMPv3 framework, USM, VACM and the snmp
# group. Everything else (system, interfaces, host resources...) is left out so
# the backend answers for the switch.
SNMPD_MODULES = ','.join([
    'snmpEngine', 'snmpMPDStats', 'usmConf', 'usmStats', 'usmUser',
    'vacm_conf', 'vacm_vars', 'vacm_context', 'snmp_mib', 'setSerialNo',
    'pass_persist',
    # target and notification tables, which the SNMP V3 menu manages
    'snmpTargetAddrEntry', 'snmpTargetParamsEntry', 'target_counters',
    'snmpNotifyTable', 'snmpNotifyFilterTable', 'snmpNotifyFilterProfileTable',
])

# Credentials of the simulated switch (tests/support/SimSwitch.h has the same).
READ_COMMUNITY = 'public'
WRITE_COMMUNITY = 'private'
USERS = [
    # name, auth protocol, auth password, priv protocol, priv password
    ('md5des', 'MD5', 'md5desAuthPass', 'DES', 'md5desPrivPass'),
    ('shades', 'SHA', 'shadesAuthPass', 'DES', 'shadesPrivPass'),
    ('md5auth', 'MD5', 'md5authAuthPass', None, None),
]


def free_port():
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind(('127.0.0.1', 0))
    port = s.getsockname()[1]
    s.close()
    return port


def port_in_use(port):
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    try:
        s.bind(('127.0.0.1', port))
        return False
    except OSError:
        return True
    finally:
        s.close()


def python_path():
    if os.path.exists('/usr/bin/python3'):
        return '/usr/bin/python3'
    return sys.executable


def subtrees_of(profile):
    wanted = sorted(set(backend.parse_oid(s) for s in SUBTREES) | set(profile.subtrees))
    result = []
    for oid in wanted:
        # snmpd sends a request to the most specific registration; nested ones
        # would split a subtree between two backends.
        if not any(oid[:len(r)] == r for r in result):
            result.append(oid)
    return result


def check_served(profile, subtrees):
    """An object outside every served subtree would silently be missing."""
    for oid, number in sorted(profile.lines.items(), key=lambda item: item[1]):
        if not any(oid[:len(s)] == s for s in subtrees):
            raise backend.ProfileError('%s:%d: %s is outside the served subtrees (add "#!subtree")'
                                       % (profile.files.get(oid, profile.path), number,
                                          backend.oid_text(oid)))


def write_config(args, profile):
    state = os.path.abspath(args.dir)
    os.makedirs(os.path.join(state, 'persist'), exist_ok=True)
    for name in ('control', 'sets.log'):
        open(os.path.join(state, name), 'a').close()
    script = os.path.join(HERE, 'simswitch_backend.py')
    profile_path = os.path.abspath(args.profile)
    for path in (state, script, profile_path, python_path()):
        if any(c in path for c in ' \t#;'):
            raise SystemExit('simswitch: path not usable by snmpd (blank, # or ;): %s' % path)
    lines = [
        'agentAddress udp:127.0.0.1:%d' % args.port,
        'dontLogTCPWrappersConnects yes',
        'rocommunity %s 127.0.0.1' % READ_COMMUNITY,
        'rwcommunity %s 127.0.0.1' % WRITE_COMMUNITY,
    ]
    for name, auth, auth_pass, priv, priv_pass in USERS:
        if priv:
            lines.append('createUser %s %s %s %s %s' % (name, auth, auth_pass, priv, priv_pass))
            lines.append('rwuser %s priv' % name)
        else:
            lines.append('createUser %s %s %s' % (name, auth, auth_pass))
            lines.append('rwuser %s auth' % name)
    backend.save_cache(profile, state)
    for oid in subtrees_of(profile):
        text = '.'.join(str(n) for n in oid)
        # -S: the backend needs nothing from site-packages, and starts quicker without them.
        lines.append('pass_persist .%s %s -S %s --profile %s --subtree %s --state %s'
                     % (text, python_path(), script, profile_path, text, state))
    conf = os.path.join(state, 'snmpd.conf')
    with open(conf, 'w') as f:
        f.write('\n'.join(lines) + '\n')
    return state, conf


def main(argv):
    parser = argparse.ArgumentParser(description='Start the simulated switch.')
    parser.add_argument('--profile', required=True)
    parser.add_argument('--check', action='store_true', help='only check the profile')
    parser.add_argument('--dir', help='private folder of this run')
    parser.add_argument('--port', type=int, default=0)
    parser.add_argument('--announce', action='store_true',
                        help='print the port and the credentials first')
    args = parser.parse_args(argv)
    try:
        profile = backend.load_profile(args.profile)
        check_served(profile, subtrees_of(profile))
    except backend.ProfileError as e:
        sys.stderr.write('simswitch: %s\n' % e)
        return 2
    if args.check:
        return 0
    if not args.dir:
        parser.error('--dir is required')
    if args.port == 0:
        args.port = free_port()
    elif port_in_use(args.port):
        sys.stderr.write('simswitch: UDP port %d on 127.0.0.1 is in use\n' % args.port)
        return 3
    state, conf = write_config(args, profile)
    snmpd = shutil.which('snmpd') or '/usr/sbin/snmpd'
    if args.announce:
        print('Simulated switch on 127.0.0.1 UDP port %d (profile %s)' % (args.port, args.profile))
        print('  SNMPv1/v2c: read community "%s", write community "%s"'
              % (READ_COMMUNITY, WRITE_COMMUNITY))
        for name, auth, auth_pass, priv, priv_pass in USERS:
            if priv:
                print('  SNMPv3 user "%s": %s "%s", %s "%s"' % (name, auth, auth_pass, priv, priv_pass))
            else:
                print('  SNMPv3 user "%s": %s "%s", no privacy' % (name, auth, auth_pass))
        print('  folder %s (SET record sets.log, control file control)' % state)
        sys.stdout.flush()
    env = dict(os.environ)
    env['SNMPCONFPATH'] = state
    env['SNMP_PERSISTENT_DIR'] = os.path.join(state, 'persist')
    env['MIBS'] = ''
    os.execve(snmpd, [snmpd, '-f', '-C', '-c', conf, '-Lf', os.path.join(state, 'snmpd.log'),
                      '-m', '', '-I', SNMPD_MODULES], env)
    return 1


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
