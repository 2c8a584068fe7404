#!/usr/bin/env python3
"""Generates the catalogue part of the device profiles.

  gen_catalogue_profiles.py --dump-tool BUILD/tools/vt_catalogue_dump
  gen_catalogue_profiles.py --dump FILE        (the tool's output, saved)

Writes profiles/catalogue/<device>.txt for each device below; the hand-written
profile of the device (profiles/<device>.txt) includes it with "#!include". What
the hand-written profile already has (objects, columns, tables) is left to it:
the generated part only adds the rest, with the hand-written rows of a table as
the rows of the columns it adds. Run it again after changing either the
catalogue or a hand-written profile; the result is committed.
"""

import argparse
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True
import simswitch_backend as backend  # noqa: E402

# The device each profile describes: stack units, ports (global numbers
# (unit - 1) x 64 + port), the length of a port list, and VLANs.
DEVICES = {
    'standalone': {'units': [1], 'ports_per_unit': 12, 'portlist_bytes': 8},
    'stack2': {'units': [1, 3], 'ports_per_unit': 12, 'portlist_bytes': 96},
}

# snmpd's own modules serve these (SNMPv3 framework, MPD, target, notification,
# USM, VACM): nothing of them goes into a profile.
NATIVE = [(1, 3, 6, 1, 6, 3, n) for n in (10, 11, 12, 13, 15, 16)]

# Standard subtrees the catalogue reaches beyond those the launcher always serves.
SUBTREES = [
    '1.0.8802.1.1.1',        # IEEE 802.1X PAE
    '1.3.6.1.2.1.4.24',      # IP-FORWARD
    '1.3.6.1.2.1.10.7',      # EtherLike
    '1.3.6.1.2.1.14',        # OSPF
    '1.3.6.1.2.1.23',        # RIPv2
    '1.3.6.1.2.1.67',        # RADIUS authentication and accounting clients
    '1.3.6.1.2.1.68',        # VRRP
    '1.3.6.1.6.3.18',        # SNMP-COMMUNITY-MIB (snmpd has none)
]

# Entries whose rows are fixed here rather than guessed from the index captions.
FIXED_ROWS = {
    # Extensions of snmpd's target table, which starts empty.
    (1, 3, 6, 1, 6, 3, 18, 1, 2, 1): [],
    # RMON probe network configuration: the one management interface.
    (1, 3, 6, 1, 2, 1, 16, 19, 11, 1): [(1,)],
}

# What a syntax leaves open: the size or form the device gives these objects (a column, or a
# scalar without ".0"). A pair is the profile type and value (a list: the rows' values in
# turn); PORT_LIST is a port list of the device; a number is an octet string of that many
# octets, numbered by row as other octet strings are.
PORT_LIST = 'port list'
DEVICE_VALUES = {
    # Bit strings of a few flags, one octet each, where other bit strings are port lists.
    '1.0.8802.1.1.1.1.1.2.1.3': ('octet', 'C0'),            # PAE: authenticator, supplicant
    '1.3.6.1.2.1.10.7.9.1.1': ('octet', '80'),              # MAC control: pause
    '1.3.6.1.2.1.17.6.1.1.1': ('octet', 'F0'),              # bridge device capabilities
    '1.3.6.1.2.1.17.6.1.1.4.1.1': ('octet', 'E0'),          # bridge port capabilities
    '1.3.6.1.4.1.32473.12.4.1.2.1.1.20': ('octet', 'F0'),   # LACP actor admin state
    '1.3.6.1.4.1.32473.12.4.1.2.1.1.21': ('octet', 'F0'),   # LACP actor oper state
    '1.3.6.1.4.1.32473.12.4.1.2.1.1.22': ('octet', 'F0'),   # LACP partner admin state
    '1.3.6.1.4.1.32473.12.4.1.2.1.1.23': ('octet', 'F0'),   # LACP partner oper state
    '1.3.6.1.4.1.32473.12.7.1.2': ('octet', 'F0'),          # cipher suites: four in the first digit
    '1.3.6.1.4.1.32473.12.50.3.1.1.2': ('octet', 'F0'),     # time range: Monday to Thursday
    # Port lists held as octet strings.
    '1.3.6.1.2.1.17.7.1.2.3.1.2': PORT_LIST,                # group egress ports
    '1.3.6.1.2.1.17.7.1.2.3.1.3': PORT_LIST,                # GMRP learnt ports
    '1.3.6.1.2.1.17.7.1.2.5.1.1': PORT_LIST,                # forward-unregistered ports
    '1.3.6.1.2.1.17.7.1.2.5.1.2': PORT_LIST,
    '1.3.6.1.2.1.17.7.1.2.5.1.3': PORT_LIST,
    '1.3.6.1.2.1.17.7.1.4.2.1.4': PORT_LIST,                # current egress ports
    '1.3.6.1.2.1.17.7.1.4.2.1.5': PORT_LIST,                # current untagged ports
    # Octet strings of a fixed size: 8-digit masks and flow label, 32-digit offset groups.
    '1.3.6.1.4.1.32473.12.9.2.2.1.18': 4,                   # protocol ID mask
    '1.3.6.1.4.1.32473.12.9.3.2.1.14': 4,                   # user mask
    '1.3.6.1.4.1.32473.12.9.3.4.1.4': 4,                    # flow label
    '1.3.6.1.4.1.32473.11.5.1.3.1.3': 16,                   # filtered port(s) groups
    '1.3.6.1.4.1.32473.11.5.1.3.1.4': 16,
    '1.3.6.1.4.1.32473.11.5.1.3.1.5': 16,
    '1.3.6.1.4.1.32473.11.5.1.3.1.6': 16,
    '1.3.6.1.4.1.32473.11.5.1.3.1.7': 16,
    '1.3.6.1.4.1.32473.11.5.2.3.1.4': 16,                   # packet offset groups
    '1.3.6.1.4.1.32473.11.5.2.3.1.5': 16,
    '1.3.6.1.4.1.32473.11.5.2.3.1.6': 16,
    '1.3.6.1.4.1.32473.11.5.2.3.1.7': 16,
    '1.3.6.1.4.1.32473.11.5.2.3.1.8': 16,
    # Summer time: week, weekday (two octets), month, hour, minute for a repeating date;
    # day, month, hour, minute for an annual one. The offset is 30 to 120 minutes.
    '1.3.6.1.4.1.32473.12.10.12.2': ('integer', '60'),
    '1.3.6.1.4.1.32473.12.10.12.3': ('octet', 'FF 00 01 03 02 00'),   # last Sunday of March
    '1.3.6.1.4.1.32473.12.10.12.4': ('octet', 'FF 00 01 0A 03 00'),   # last Sunday of October
    '1.3.6.1.4.1.32473.12.10.12.5': ('octet', '1F 03 02 00'),
    '1.3.6.1.4.1.32473.12.10.12.6': ('octet', '1F 0A 03 00'),
    # Values in the ranges the device takes.
    '1.3.6.1.4.1.32473.12.15.1.3': ('integer', '2000'),     # max age, 600 to 4000
    '1.3.6.1.4.1.32473.12.15.1.4': ('integer', '200'),      # hello time, 100 to 1000
    '1.3.6.1.4.1.32473.12.15.1.5': ('integer', '1500'),     # forward delay, 400 to 3000
    '1.3.6.1.4.1.32473.12.19.2.1': ('integer', '80'),       # ravelin rising threshold, 20 to 100
    '1.3.6.1.4.1.32473.12.19.2.2': ('integer', '60'),       # ravelin falling threshold
    '1.3.6.1.4.1.32473.12.50.3.1.1.3': ('string', '08:00:00'),   # time range start, hh:mm:ss
    '1.3.6.1.4.1.32473.12.50.3.1.1.4': ('string', '18:00:00'),   # time range end
    '1.3.6.1.4.1.32473.11.70.9.3.2.1.1.1.3': ('string', ['System', 'Interface2']),  # 12 at most
}

SYNTAX_TYPE = {
    2: 'integer', 3: 'octet', 4: 'octet', 6: 'objectid', 64: 'ipaddress',
    65: 'counter', 66: 'gauge', 67: 'timeticks', 70: 'counter64', 73: 'octet',
    74: 'octet', 76: 'string', 77: 'octet',
}
NOTACCESS, READONLY, IMPLIED = 1, 2, 64
MAX_ROWS = 24


class Row:
    def __init__(self, oid, syntax, access, options, caption):
        self.oid = oid
        self.syntax = syntax
        self.access = access
        self.options = options          # [(value text, caption)]
        self.caption = caption

    @property
    def readable(self):
        return bool(self.access & READONLY)

    @property
    def writable(self):
        return self.access & 6 == 6

    def captions(self):
        return [c for _, c in self.options]


class Table:
    def __init__(self, name, root, kind, keys, opened):
        self.name, self.root, self.kind, self.keys, self.opened = name, root, kind, keys, opened
        self.rows = []


def read_dump(text):
    tables = []
    for line in text.splitlines():
        if line.startswith('T '):
            _, name, root, kind, keys, _count, opened = line.split()
            tables.append(Table(name, root, int(kind), int(keys), opened == '1'))
        elif line.startswith('R\t'):
            _, oid, syntax, access, options, caption = line.split('\t', 5)
            opts = []
            for part in options.split('|') if options else []:
                value, _, cap = part.partition('=')
                opts.append((value, cap))
            tables[-1].rows.append(Row(backend.parse_oid(oid), int(syntax), int(access), opts, caption))
    return tables


# ---- row status and state columns --------------------------------------------------

def status_kind(row):
    """('rowstatus',) or ('state', valid, invalid) for a writable status column."""
    caps = row.captions()
    values = dict((c, int(v)) for v, c in row.options if v.lstrip('-').isdigit())
    if 'createAndGo' in caps and 'destroy' in caps:
        return ('rowstatus',)
    if 'invalid' in caps:
        for valid in ('valid', 'permanent', 'static'):
            if valid in caps:
                return ('state', values[valid], values['invalid'])
    if 'createRequest' in caps and 'invalid' in caps:
        return ('state', values['valid'], values['invalid'])
    return None


PREFERRED = ('active', 'valid', 'permanent', 'learned', 'enabled', 'enable', 'true', 'up',
             'link-pass', 'authorized', 'copper')


def option_value(row):
    caps = row.captions()
    for want in PREFERRED:
        if want in caps:
            return row.options[caps.index(want)][0]
    return row.options[0][0]


# ---- index domains -----------------------------------------------------------------

class Device:
    def __init__(self, spec):
        self.units = spec['units']
        self.local_ports = list(range(1, spec['ports_per_unit'] + 1))
        self.ports = [(u - 1) * 64 + p for u in self.units for p in self.local_ports]
        self.portlist_bytes = spec['portlist_bytes']

    def portlist(self):
        bits = bytearray(self.portlist_bytes)
        for u in self.units:
            for p in range(1, 5):
                n = (u - 1) * 64 + p - 1
                if n // 8 < len(bits):
                    bits[n // 8] |= 0x80 >> (n % 8)
        return bits


def words(caption):
    return caption.lower().replace('-', ' ').replace('_', ' ')


def index_domain(row, device, table_has_unit):
    """The values of one index column, as index sub-identifier tuples."""
    cap = words(row.caption)
    s = row.syntax
    implied = bool(row.access & IMPLIED)
    if s == 67:
        return [(100,), (200,)]
    if s in (2, 65, 66):
        if 'unit' in cap or 'box' in cap:
            return [(u,) for u in device.units]
        if 'port' in cap or 'ifindex' in cap.replace(' ', '') or 'interface' in cap:
            ports = device.local_ports if table_has_unit else device.ports
            return [(p,) for p in ports]
        if 'vlan' in cap or 'vid' in cap:
            return [(1,)]
        if row.options:
            return [(int(v),) for v, _ in row.options[:1]]
        return [(1,), (2,)]
    if s == 64:
        if 'mask' in cap:
            return [(255, 255, 255, 0)]
        return [(10, 90, 90, 1), (10, 90, 90, 2)]
    if s == 73:
        return [(0, 0x11, 0x22, 0x33, 0x44, n) for n in (1, 2)]
    if s == 77:
        return [(0xfe, 0x80) + (0,) * 13 + (n,) for n in (1, 2)]
    if s in (3, 4, 76):
        names = [b'alpha', b'beta'] if s == 76 else [b'\x00\x01', b'\x00\x02']
        return [tuple(n) if implied else (len(n),) + tuple(n) for n in names]
    if s == 6:
        oid = (1, 3, 6, 1, 4, 1, 32473)
        return [oid if implied else (len(oid),) + oid]
    raise ValueError('no index domain for syntax %d' % s)


def split_index(suffix, index_rows):
    """Index values (tuples of sub-identifiers) of each index column, or None."""
    parts, rest = [], list(suffix)
    for i, row in enumerate(index_rows):
        last = i == len(index_rows) - 1
        s = row.syntax
        if s in (2, 65, 66, 67, 71):
            n = 1
        elif s == 64:
            n = 4
        elif s == 73:
            n = 6
        elif s == 77:
            n = len(rest) if last and row.access & IMPLIED else 16
        elif s in (3, 4, 6, 76):
            if last and row.access & IMPLIED:
                n = len(rest)
            else:
                if not rest:
                    return None
                n = rest[0] + 1
        else:
            return None
        if len(rest) < n:
            return None
        parts.append(tuple(rest[:n]))
        rest = rest[n:]
    return parts if not rest else None


def index_value(row, part):
    """The profile type and text of an index column's value."""
    s = row.syntax
    if s in (2, 65, 66, 67):
        return SYNTAX_TYPE[s], str(part[0])
    if s == 64:
        return 'ipaddress', '.'.join(map(str, part))
    if s in (3, 4, 76):
        octets = part if row.access & IMPLIED else part[1:]
        if s == 76 and all(0x20 < b < 0x7f for b in octets):
            return 'string', bytes(octets).decode('latin-1')
        return 'octet', hexs(octets)
    if s in (73, 77):
        return 'octet', hexs(part)
    if s == 6:
        return 'objectid', '.'.join(map(str, part if row.access & IMPLIED else part[1:]))
    return SYNTAX_TYPE.get(s, 'integer'), '0'


def index_default(index_rows, pos):
    """The default that makes a new row's index column its part of the index
    ("@index+n"), when the columns before it have a fixed size."""
    if index_rows[pos].syntax not in (2, 64, 65, 66):
        return None
    offset = 0
    for row in index_rows[:pos]:
        size = {2: 1, 65: 1, 66: 1, 64: 4, 73: 6, 77: 16}.get(row.syntax)
        if size is None:
            return None
        offset += size
    return '@index+%d' % offset if offset else '@index'


def hexs(octets):
    return ' '.join('%02X' % b for b in octets)


# ---- plain values ------------------------------------------------------------------

def plain_value(row, r, device, unit=None):
    """Profile type and text of a column's value in row r (from 0)."""
    cap = words(row.caption)
    s = row.syntax
    vtype = SYNTAX_TYPE[s]
    fixed = DEVICE_VALUES.get(dotted(row.oid))
    if fixed == PORT_LIST:
        return vtype, device.portlist().hex().upper()
    if isinstance(fixed, int):
        return vtype, hexs((0,) * (fixed - 1) + (r + 1,))
    if fixed is not None:
        ftype, text = fixed
        return ftype, text[r % len(text)] if isinstance(text, list) else text
    if s == 2:
        if row.options:
            return vtype, option_value(row)
        if 'unit' in cap:
            return vtype, str(unit or device.units[0])
        if 'vlan' in cap or 'vid' in cap:
            return vtype, '1'
        if 'port' in cap and 'udp' not in cap and 'tcp' not in cap:
            return vtype, str(device.ports[r % len(device.ports)])
        return vtype, '1'
    if s in (65, 66, 70):
        return vtype, str(1000 * (r + 1) + len(row.caption))
    if s == 67:
        return vtype, str(360000 + r)
    if s == 64:
        if 'mask' in cap:
            return vtype, '255.255.255.0'
        if 'gateway' in cap or 'next hop' in cap or 'nexthop' in cap:
            return vtype, '10.90.90.254'
        return vtype, '10.90.90.%d' % (10 + r)
    if s == 73:
        return vtype, hexs((0, 0x11, 0x22, 0xAA, 0, r + 1))
    if s == 77:
        return vtype, hexs((0xfe, 0x80) + (0,) * 13 + (r + 1,))
    if s == 74:
        # 2024-05-26 13:30:15.0
        return vtype, hexs((0x07, 0xE8, 5, 26, 13, 30, 15, 0))
    if s == 3:
        return vtype, device.portlist().hex().upper()
    if s == 4:
        return vtype, hexs((0, r + 1))
    if s == 6:
        if row.options:
            return vtype, option_value(row)
        return vtype, '1.3.6.1.4.1.32473.11.70.9'
    if s == 76:
        if row.options:
            return vtype, option_value(row)
        word = ''.join(ch for ch in row.caption.title() if ch.isalnum())[:12] or 'Text'
        return vtype, '%s%d' % (word, r + 1)
    raise ValueError('no value for syntax %d' % s)


# ---- the generator -----------------------------------------------------------------

class Generator:
    def __init__(self, base, device):
        self.base = base
        self.device = device
        self.objects = {}           # oid -> (type, text)
        self.columns = {}           # oid -> directive text
        self.tables = {}            # entry -> directive text
        self.entry_rows = {}        # entry -> [suffix]

    def base_rows(self, tables):
        """Rows the hand-written profile gives an entry: the suffixes of its objects
        under any column the catalogue knows of that entry."""
        import bisect
        keys = sorted(self.base.objects)
        for t in tables:
            if not t.opened or t.kind == 0:
                continue
            for r in t.rows:
                entry = r.oid[:-1]
                i = bisect.bisect_right(keys, r.oid)
                while i < len(keys) and keys[i][:len(r.oid)] == r.oid:
                    rows = self.entry_rows.setdefault(entry, [])
                    suffix = keys[i][len(r.oid):]
                    if suffix not in rows:
                        rows.append(suffix)
                    i += 1
        for rows in self.entry_rows.values():
            rows.sort()

    def native(self, oid):
        return any(oid[:len(p)] == p for p in NATIVE)

    def served_by_base(self, col):
        if col in self.base.columns:
            return True
        # any object of the column (or scalar) in the hand-written profile
        return any(o[:len(col)] == col and len(o) > len(col) for o in self.base_keys_near(col))

    def base_keys_near(self, col):
        import bisect
        keys = self.sorted_base
        i = bisect.bisect_right(keys, col)
        out = []
        while i < len(keys) and keys[i][:len(col)] == col:
            out.append(keys[i])
            i += 1
        return out

    def add(self, oid, vtype, text):
        if oid in self.base.objects or oid in self.objects:
            return
        self.objects[oid] = (vtype, text)

    def declare(self, row, access, value=None):
        col = row.oid
        if col in self.base.columns or col in self.columns:
            return
        vtype = SYNTAX_TYPE[row.syntax]
        text = '#!column %s %s %s' % (dotted(col), access, vtype)
        if row.syntax == 2 and row.options:
            text += ' enum ' + ','.join(v for v, _ in row.options)
        if value is not None:
            if ' ' not in value and value != '':
                text += ' default ' + value
            elif vtype == 'octet':
                text += ' default ' + value.replace(' ', '')
        self.columns[col] = text

    def scalar(self, row):
        if self.native(row.oid) or self.served_by_base(row.oid):
            return
        if not (row.readable or row.writable):
            return
        vtype, text = plain_value(row, 0, self.device)
        self.add(row.oid + (0,), vtype, text)
        if row.writable:
            self.declare(row, 'rw')

    def table(self, t):
        index_rows = t.rows[:t.keys]
        data = [r for r in t.rows if r.readable or r.writable]
        data = [r for r in data if not self.native(r.oid)]
        if not data:
            return
        entries = []
        for r in data:
            if r.oid[:-1] not in entries:
                entries.append(r.oid[:-1])
        suffixes = None
        for e in entries:
            if e in FIXED_ROWS:
                suffixes = FIXED_ROWS[e]
                break
            if e in self.entry_rows and self.entry_rows[e]:
                suffixes = self.entry_rows[e]
                break
        if suffixes is None:
            suffixes = self.new_rows(t, index_rows)
        for e in entries:
            self.entry_rows.setdefault(e, list(suffixes))
        # the status column and whether its entry takes new rows
        creatable = {}
        for r in data:
            if r.writable and r.syntax == 2 and r.options:
                kind = status_kind(r)
                if kind:
                    entry = r.oid[:-1]
                    creatable[entry] = True
                    if entry not in self.base.tables and entry not in self.tables:
                        if kind[0] == 'rowstatus':
                            self.tables[entry] = '#!table %s rowstatus %d' % (dotted(entry), r.oid[-1])
                        else:
                            self.tables[entry] = '#!table %s state %d valid=%d invalid=%d' % (
                                dotted(entry), r.oid[-1], kind[1], kind[2])
        for r in data:
            entry = r.oid[:-1]
            if r in index_rows:
                pos = index_rows.index(r)
                first = None
                for suffix in suffixes:
                    parts = split_index(suffix, index_rows)
                    if parts is None:
                        continue
                    vtype, text = index_value(r, parts[pos])
                    first = first or text
                    if not self.served_by_base(r.oid):
                        self.add(r.oid + tuple(suffix), vtype, text)
                if entry in creatable:
                    self.declare(r, 'ro', index_default(index_rows, pos))
                continue
            if self.served_by_base(r.oid):
                continue
            unit = None
            for n, suffix in enumerate(suffixes):
                parts = split_index(suffix, index_rows) if index_rows else None
                if parts:
                    for ir, part in zip(index_rows, parts):
                        if 'unit' in words(ir.caption) and ir.syntax == 2:
                            unit = part[0]
                vtype, text = plain_value(r, n, self.device, unit)
                self.add(r.oid + tuple(suffix), vtype, text)
            vtype, text = plain_value(r, 0, self.device)
            if entry in creatable:
                self.declare(r, 'rc' if r.writable else 'ro', text)
            else:
                # read-only ones too: a scalar may be the prefix of a table's
                # columns (12.1.2.7 and 12.1.2.7.1.x), and the nearest declared
                # column decides an object's type
                self.declare(r, 'rw' if r.writable else 'ro')

    def new_rows(self, t, index_rows):
        if not index_rows:
            return [(p,) for p in self.device.ports]
        has_unit = any('unit' in words(r.caption) and r.syntax == 2 for r in index_rows)
        domains = [index_domain(r, self.device, has_unit) for r in index_rows]

        def size():
            n = 1
            for d in domains:
                n *= len(d)
            return n
        for i in range(len(domains) - 1, -1, -1):
            if size() <= MAX_ROWS:
                break
            domains[i] = domains[i][:1]
        rows = [()]
        for d in domains:
            rows = [r + part for r in rows for part in d]
        return rows[:MAX_ROWS]

    def run(self, tables):
        self.sorted_base = sorted(self.base.objects)
        self.base_rows(tables)
        for t in tables:
            if not t.opened:
                continue
            if t.kind == 0:
                for r in t.rows:
                    self.scalar(r)
            elif t.kind == 1:
                self.instances(t)
            else:
                self.table(t)

    def instances(self, t):
        # Identifiers used with an instance the caller appends: a port as a rule.
        for r in t.rows:
            if self.native(r.oid) or self.served_by_base(r.oid) or not r.readable:
                continue
            rows = self.entry_rows.get(r.oid[:-1]) or [(p,) for p in self.device.ports]
            self.entry_rows.setdefault(r.oid[:-1], rows)
            for n, suffix in enumerate(rows):
                vtype, text = plain_value(r, n, self.device)
                self.add(r.oid + tuple(suffix), vtype, text)
            self.declare(r, 'rw' if r.writable else 'ro')

    def text(self, device_name):
        out = ['# Generated by tools/simswitch/gen_catalogue_profiles.py from the catalogue',
               '# and profiles/%s.txt; do not edit, run the generator again.' % device_name,
               '']
        base_subtrees = set(self.base.subtrees)
        for s in SUBTREES:
            if backend.parse_oid(s) not in base_subtrees:
                out.append('#!subtree %s' % s)
        out.append('')
        for entry in sorted(self.tables):
            out.append(self.tables[entry])
        for col in sorted(self.columns):
            out.append(self.columns[col])
        out.append('')
        for oid in sorted(self.objects):
            vtype, text = self.objects[oid]
            if vtype == 'string' and (text == '' or text != text.strip()):
                text = '"%s"' % text
            out.append('%s %s %s' % (dotted(oid), vtype, text))
        return '\n'.join(out) + '\n'


def dotted(oid):
    return '.'.join(map(str, oid))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    group = parser.add_mutually_exclusive_group(required=True)
    group.add_argument('--dump-tool', help='the built vt_catalogue_dump')
    group.add_argument('--dump', help='its saved output')
    parser.add_argument('--out', default=os.path.join(HERE, 'profiles', 'catalogue'))
    args = parser.parse_args(argv)
    if args.dump:
        with open(args.dump) as f:
            dump = f.read()
    else:
        dump = subprocess.run([args.dump_tool], check=True, stdout=subprocess.PIPE,
                              universal_newlines=True).stdout
    tables = read_dump(dump)
    os.makedirs(args.out, exist_ok=True)
    for name, spec in DEVICES.items():
        base = backend.load_profile(os.path.join(HERE, 'profiles', name + '.txt'),
                                    follow_includes=False)
        gen = Generator(base, Device(spec))
        gen.run(tables)
        path = os.path.join(args.out, name + '.txt')
        with open(path, 'w', encoding='latin-1') as f:
            f.write(gen.text(name))
        print('%s: %d objects' % (path, len(gen.objects)))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
