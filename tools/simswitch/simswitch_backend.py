#!/usr/bin/env python3
"""Backend of the simulated switch, run by snmpd's pass_persist.

Serves one subtree of a device profile (see profiles/standalone.txt for the
format). Talks the pass_persist protocol on stdin/stdout:
  PING                   -> PONG
  get / getnext + OID    -> OID, type, value  or NONE
  set + OID + "type val" -> DONE or an error word (wrong-type, not-writable...)

Run-time control (a test changes the switch while it runs): commands appended to
<state>/control, one a line, each applied once, in order:
  fault timeout <oid>     requests under <oid> get no answer (snmpd stalls) until cleared
  fault delay <ms>        every request waits <ms> before its answer
  fault generr <oid>      SETs under <oid> fail with genErr (snmpd cannot fail a
                          GET of a pass_persist subtree with genErr)
  clear <timeout|delay|generr|all>
  set <oid> <type> <value>   create or change one object
  remove <oid>            remove every object at or under <oid>
Every SET varbind that reaches a backend is appended to <state>/sets.log as
"<oid> <type> <value>" (octet strings as upper-case hex, numbers in decimal, addresses and
identifiers dotted); one the backend refuses has " refused <error word>" after it. A SET
snmpd refuses itself (a read community, an object nobody serves) reaches no backend.

A SET takes effect whole or not at all, as a device's does. snmpd hands the backends the
varbinds one by one and tells none of them when another varbind of the request fails, so
the varbinds a request has applied so far are kept in <state>/journal, shared by the
backends; when one is refused, the earlier ones (and any later one) are undone through the
control file ("undo <values before>", applied by the backend of those objects before it
answers again). Their lines in sets.log stay: the record says what reached the backend.

The launcher parses the profile once and leaves it in <state>/profile.cache; each
backend (snmpd starts one per subtree, at its first request) loads that instead of
parsing the profile again, which keeps a busy machine's first answers quick.
"""

import bisect
import marshal
import os
import select
import sys
import time

# Profile value types and the word snmpd uses for each in a SET.
SET_WORD = {
    'integer': 'integer',
    'gauge': 'gauge',
    'unsigned': 'gauge',
    'counter': 'counter',
    'timeticks': 'timeticks',
    'ipaddress': 'ipaddress',
    'objectid': 'objectid',
    'string': 'octet',
    'octet': 'octet',
}
TYPES = ('integer', 'gauge', 'unsigned', 'counter', 'counter64', 'timeticks',
         'ipaddress', 'objectid', 'string', 'octet', 'opaque')
INT_TYPES = ('integer', 'gauge', 'unsigned', 'counter', 'counter64', 'timeticks')
INT_RANGE = {
    'integer': (-2**31, 2**31 - 1),
    'counter64': (0, 2**64 - 1),
}
ROW_ACTIVE, ROW_NOT_IN_SERVICE, ROW_NOT_READY = 1, 2, 3
ROW_CREATE_AND_GO, ROW_CREATE_AND_WAIT, ROW_DESTROY = 4, 5, 6
PENDING_TTL = 5.0  # seconds a column value waits for its row to be created


class ProfileError(Exception):
    pass


def parse_oid(text):
    text = text.strip()
    if text.startswith('.'):
        text = text[1:]
    if not text:
        raise ValueError('empty object identifier')
    parts = text.split('.')
    oid = tuple(int(p) for p in parts)
    if any(p < 0 or p > 2**32 - 1 for p in oid):
        raise ValueError('object identifier out of range')
    return oid


def oid_text(oid):
    return '.' + '.'.join(str(n) for n in oid)


def parse_value(vtype, text):
    """Profile text -> stored value (int, bytes, or an OID tuple)."""
    if vtype in INT_TYPES:
        value = int(text, 10)
        low, high = INT_RANGE.get(vtype, (0, 2**32 - 1))
        if not low <= value <= high:
            raise ValueError('%s out of range' % vtype)
        return value
    if vtype == 'ipaddress':
        parts = text.split('.')
        if len(parts) != 4 or not all(p.isdigit() and int(p) < 256 for p in parts):
            raise ValueError('bad IP address')
        return tuple(int(p) for p in parts)
    if vtype == 'objectid':
        return parse_oid(text)
    if vtype == 'string':
        if len(text) >= 2 and text[0] == '"' and text[-1] == '"':
            text = text[1:-1]
        return text.encode('latin-1')
    if vtype in ('octet', 'opaque'):
        if len(text) >= 2 and text[0] == '"' and text[-1] == '"':
            text = text[1:-1]
        digits = text.replace(' ', '').replace(':', '')
        if len(digits) % 2:
            raise ValueError('odd number of hex digits')
        return bytes.fromhex(digits)
    raise ValueError('unknown type %r' % vtype)


def record_text(vtype, value):
    """Stored value -> the text of the SET record and of the control file."""
    if vtype in INT_TYPES:
        return str(value)
    if vtype in ('ipaddress', 'objectid'):
        return '.'.join(str(n) for n in value)
    return value.hex().upper()


class Column:
    def __init__(self, oid, access, vtype):
        self.oid = oid
        self.access = access
        self.vtype = vtype
        self.low = self.high = None       # value range
        self.enum = None                  # allowed values
        self.size = None                  # (min, max) length
        self.default = None               # text, or '@index'


class Table:
    def __init__(self, entry, kind, column, valid=1, invalid=2):
        self.entry = entry
        self.kind = kind                  # 'rowstatus' or 'state'
        self.column = column              # number of the status column
        self.valid = valid
        self.invalid = invalid


class Profile:
    def __init__(self):
        self.objects = {}                 # oid -> (type, value)
        self.subtrees = []
        self.columns = {}                 # oid -> Column
        self.tables = {}                  # entry oid -> Table
        self.lines = {}                   # oid -> line number in the file
        self.files = {}                   # oid -> the file of that line (includes)
        self.path = ''


def load_profile(path, follow_includes=True):
    prof = Profile()
    prof.path = path
    _load_lines(prof, path, follow_includes)
    for oid, (vtype, _) in prof.objects.items():
        col = find_column(prof, oid)
        if col and SET_WORD.get(col.vtype, col.vtype) != SET_WORD.get(vtype, vtype):
            raise ProfileError('%s:%d: %s is %s but its column is declared %s'
                               % (prof.files.get(oid, path), prof.lines[oid], oid_text(oid),
                                  vtype, col.vtype))
    return prof


def _load_lines(prof, path, follow_includes, depth=0):
    try:
        with open(path, encoding='latin-1') as f:
            lines = f.read().split('\n')
    except OSError as e:
        raise ProfileError('%s: cannot read: %s' % (path, e.strerror))
    for number, line in enumerate(lines, 1):
        line = line.rstrip('\r')
        stripped = line.strip()
        try:
            if stripped.startswith('#!include'):
                # "#!include <file>": another profile file, relative to this one's folder
                words = stripped[2:].split()
                if len(words) != 2:
                    raise ValueError('expected "#!include <file>"')
                if depth >= 4:
                    raise ValueError('includes nested too deep')
                if follow_includes:
                    _load_lines(prof, os.path.join(os.path.dirname(path), words[1]),
                                follow_includes, depth + 1)
            elif stripped.startswith('#!'):
                _directive(prof, stripped[2:].split())
            elif stripped and not stripped.startswith('#'):
                fields = stripped.split(None, 2)
                if len(fields) < 2:
                    raise ValueError('expected "<oid> <type> <value>"')
                oid = parse_oid(fields[0])
                vtype = fields[1]
                if vtype not in TYPES:
                    raise ValueError('unknown type %r' % vtype)
                text = fields[2] if len(fields) > 2 else ''
                if text == '' and vtype not in ('string', 'octet', 'opaque'):
                    raise ValueError('missing value')
                if oid in prof.lines:
                    raise ValueError('duplicate object (first at %s:%d)'
                                     % (prof.files.get(oid, path), prof.lines[oid]))
                prof.objects[oid] = (vtype, parse_value(vtype, text))
                prof.lines[oid] = number
                prof.files[oid] = path
        except ValueError as e:
            raise ProfileError('%s:%d: %s: %s' % (path, number, e, stripped))


def _directive(prof, words):
    if not words:
        raise ValueError('empty directive')
    name, args = words[0], words[1:]
    if name == 'subtree':
        if len(args) != 1:
            raise ValueError('expected "#!subtree <oid>"')
        prof.subtrees.append(parse_oid(args[0]))
    elif name == 'column':
        if len(args) < 3 or args[1] not in ('ro', 'rw', 'rc') or args[2] not in TYPES:
            raise ValueError('expected "#!column <oid> ro|rw|rc <type> ..."')
        col = Column(parse_oid(args[0]), args[1], args[2])
        rest = args[3:]
        while rest:
            key = rest.pop(0)
            if not rest:
                raise ValueError('%s needs a value' % key)
            arg = rest.pop(0)
            if key == 'range':
                low, _, high = arg.partition('..')
                col.low, col.high = int(low), int(high)
            elif key == 'size':
                low, _, high = arg.partition('..')
                col.size = (int(low), int(high))
            elif key == 'enum':
                col.enum = set(int(v) for v in arg.split(','))
            elif key == 'default':
                if arg.startswith('@index+'):
                    int(arg[7:])
                elif arg != '@index':
                    parse_value(col.vtype, arg)
                col.default = arg
            else:
                raise ValueError('unknown column option %r' % key)
        prof.columns[col.oid] = col
    elif name == 'table':
        if len(args) < 3 or args[1] not in ('rowstatus', 'state'):
            raise ValueError('expected "#!table <entry-oid> rowstatus|state <column>"')
        table = Table(parse_oid(args[0]), args[1], int(args[2]))
        for opt in args[3:]:
            key, _, val = opt.partition('=')
            if key == 'valid':
                table.valid = int(val)
            elif key == 'invalid':
                table.invalid = int(val)
            else:
                raise ValueError('unknown table option %r' % opt)
        prof.tables[table.entry] = table
    else:
        raise ValueError('unknown directive %r' % name)


def find_column(prof, oid):
    """The declared column (or scalar) governing an instance: longest proper prefix."""
    for n in range(len(oid) - 1, 0, -1):
        col = prof.columns.get(oid[:n])
        if col is not None:
            return col
    return None


CACHE_NAME = 'profile.cache'
CACHE_VERSION = 1


def save_cache(prof, state_dir):
    """The parsed profile as plain data, written whole before it is renamed into place."""
    columns = [(c.oid, c.access, c.vtype, c.low, c.high,
                None if c.enum is None else frozenset(c.enum), c.size, c.default)
               for c in prof.columns.values()]
    tables = [(t.entry, t.kind, t.column, t.valid, t.invalid) for t in prof.tables.values()]
    data = marshal.dumps((CACHE_VERSION, os.path.abspath(prof.path), prof.objects, columns,
                          tables))
    path = os.path.join(state_dir, CACHE_NAME)
    with open(path + '.tmp', 'wb') as f:
        f.write(data)
    os.replace(path + '.tmp', path)


def load_cache(profile_path, state_dir):
    """The profile the launcher left in the state folder, or None (then it is parsed)."""
    try:
        with open(os.path.join(state_dir, CACHE_NAME), 'rb') as f:
            version, path, objects, columns, tables = marshal.loads(f.read())
    except (OSError, ValueError, EOFError, TypeError):
        return None
    if version != CACHE_VERSION or path != os.path.abspath(profile_path):
        return None
    prof = Profile()
    prof.path = path
    prof.objects = objects
    for oid, access, vtype, low, high, enum, size, default in columns:
        col = Column(oid, access, vtype)
        col.low, col.high, col.enum, col.size, col.default = low, high, enum, size, default
        prof.columns[oid] = col
    for entry, kind, column, valid, invalid in tables:
        prof.tables[entry] = Table(entry, kind, column, valid, invalid)
    return prof


class Agent:
    def __init__(self, profile_path, subtree, state_dir):
        self.prof = load_cache(profile_path, state_dir) or load_profile(profile_path)
        self.subtree = subtree
        self.objects = {o: v for o, v in self.prof.objects.items()
                        if o[:len(subtree)] == subtree}
        self.keys = sorted(self.objects)
        self.pending = {}                 # oid -> (type, value, time)
        self.control_path = os.path.join(state_dir, 'control')
        self.record_path = os.path.join(state_dir, 'sets.log')
        self.control_offset = 0
        self.control_stamp = None
        self.journal_path = os.path.join(state_dir, 'journal')
        self.last_get = 0                 # time of the latest get or getnext, ns
        self.fault_timeout = []
        self.fault_generr = []
        self.fault_delay = 0.0
        self.parent = os.getppid()

    # -- objects ---------------------------------------------------------
    def put(self, oid, vtype, value):
        if oid not in self.objects:
            bisect.insort(self.keys, oid)
        self.objects[oid] = (vtype, value)

    def remove_prefix(self, prefix):
        start = bisect.bisect_left(self.keys, prefix)
        end = start
        while end < len(self.keys) and self.keys[end][:len(prefix)] == prefix:
            del self.objects[self.keys[end]]
            end += 1
        del self.keys[start:end]

    # -- control file ----------------------------------------------------
    def poll_control(self):
        try:
            st = os.stat(self.control_path)
        except OSError:
            return
        stamp = (st.st_mtime_ns, st.st_size)
        if stamp == self.control_stamp:
            return
        self.control_stamp = stamp
        with open(self.control_path, 'rb') as f:
            f.seek(self.control_offset)
            data = f.read()
        end = data.rfind(b'\n')
        if end < 0:
            return
        self.control_offset += end + 1
        for line in data[:end].decode('latin-1').split('\n'):
            try:
                if line.startswith('undo '):
                    import ast   # only a refused SET needs it
                    self.restore(ast.literal_eval(line[5:]))
                else:
                    self.apply_control(line.split(None, 3))
            except (ValueError, IndexError, SyntaxError) as e:
                log('control: %s: %s' % (e, line))

    def apply_control(self, words):
        if not words:
            return
        cmd = words[0]
        if cmd == 'fault':
            kind = words[1]
            if kind == 'timeout':
                self.fault_timeout.append(parse_oid(words[2]))
            elif kind == 'generr':
                self.fault_generr.append(parse_oid(words[2]))
            elif kind == 'delay':
                self.fault_delay = int(words[2]) / 1000.0
            else:
                raise ValueError('unknown fault')
        elif cmd == 'clear':
            kind = words[1] if len(words) > 1 else 'all'
            if kind in ('timeout', 'all'):
                self.fault_timeout = []
            if kind in ('generr', 'all'):
                self.fault_generr = []
            if kind in ('delay', 'all'):
                self.fault_delay = 0.0
        elif cmd == 'set':
            oid = parse_oid(words[1])
            vtype = words[2]
            if vtype not in TYPES:
                raise ValueError('unknown type')
            if oid[:len(self.subtree)] == self.subtree:
                self.put(oid, vtype, parse_value(vtype, words[3] if len(words) > 3 else ''))
        elif cmd == 'remove':
            self.remove_prefix(parse_oid(words[1]))
        else:
            raise ValueError('unknown command')

    # -- a SET request taken whole ---------------------------------------
    def region(self, oid):
        """The objects a SET of oid may change: the object, or its whole row when it is a
        table's status column (creation and removal change every column)."""
        col = find_column(self.prof, oid)
        table = self.prof.tables.get(col.oid[:-1]) if col else None
        if not table or col.oid[-1] != table.column or len(oid) <= len(col.oid):
            return [oid]
        index = oid[len(col.oid):]
        oids = {c.oid + index for c in self.prof.columns.values() if c.oid[:-1] == table.entry}
        start = bisect.bisect_left(self.keys, table.entry)
        for k in self.keys[start:]:
            if k[:len(table.entry)] != table.entry:
                break
            if k[len(table.entry) + 1:] == index:
                oids.add(k)
        return sorted(oids | {oid})

    def snapshot(self, oids):
        return [(o, self.objects.get(o), self.pending.get(o)) for o in oids]

    def restore(self, snapshot):
        for oid, obj, pend in snapshot:
            oid = tuple(oid)
            if oid[:len(self.subtree)] != self.subtree:
                continue
            if obj is not None:
                self.put(oid, obj[0], obj[1])
            elif oid in self.objects:
                del self.objects[oid]
                del self.keys[bisect.bisect_left(self.keys, oid)]
            if pend is not None:
                self.pending[oid] = pend
            else:
                self.pending.pop(oid, None)

    def set_varbind(self, oid, typed):
        """One varbind of a SET request; undoes the request's varbinds when one is refused."""
        before = self.snapshot(self.region(oid))
        try:
            reply = 'gen-error' if self.apply_faults(oid) else self.set(oid, typed)
        except Exception as e:   # keep serving: a restart would lose the state
            log('set %s: %r' % (oid_text(oid), e))
            reply = 'gen-error'
        changed = [b for b in before if (self.objects.get(b[0]), self.pending.get(b[0])) != b[1:]]
        try:
            with open(self.journal_path, encoding='latin-1') as f:
                lines = f.read().split('\n')
        except OSError:
            lines = []
        # snmpd asks every backend for each varbind of a request (a get) before it hands any
        # of them over: entries from before this backend's latest get are of earlier requests.
        entries = [line.split(' ', 2) for line in lines if line]
        entries = [e for e in entries if int(e[0]) > self.last_get]
        refused = any(e[1] == 'refused' for e in entries)
        undo = []
        if changed:
            if refused or reply != 'DONE':
                undo.append(repr(changed))
            else:
                entries.append([str(time.monotonic_ns()), 'undo', repr(changed)])
        if reply != 'DONE' and not refused:
            undo += [e[2] for e in reversed(entries) if e[1] == 'undo']
            entries.append([str(time.monotonic_ns()), 'refused'])
        with open(self.journal_path, 'w', encoding='latin-1') as f:
            f.write(''.join(' '.join(e) + '\n' for e in entries))
        if reply != 'DONE':
            self.record_refused(oid, typed, reply)
        if undo:
            # Every backend reads the control file before it answers; one write keeps the
            # lines together.
            text = ''.join('undo %s\n' % u for u in undo).encode('latin-1')
            fd = os.open(self.control_path, os.O_WRONLY | os.O_APPEND | os.O_CREAT, 0o644)
            try:
                os.write(fd, text)
            finally:
                os.close(fd)
        return reply

    @staticmethod
    def _under(oid, prefixes):
        return any(oid[:len(p)] == p for p in prefixes)

    def apply_faults(self, oid):
        """Delays and stalls; returns True when a SET must fail with genErr."""
        if self.fault_delay:
            time.sleep(self.fault_delay)
        # A stalled subtree stalls snmpd itself: it waits for this answer.
        while self._under(oid, self.fault_timeout):
            if os.getppid() != self.parent:
                sys.exit(0)     # snmpd is gone
            time.sleep(0.05)
            self.poll_control()
        return self._under(oid, self.fault_generr)

    # -- requests --------------------------------------------------------
    def answer(self, oid):
        vtype, value = self.objects[oid]
        if vtype in INT_TYPES:
            word = {'unsigned': 'gauge', 'timeticks': 'timeticks'}.get(vtype, vtype)
            text = str(value)
        elif vtype in ('ipaddress', 'objectid'):
            word, text = vtype, '.'.join(str(n) for n in value)
        elif vtype != 'opaque' and all(0x20 <= b < 0x7f for b in value):
            word, text = 'string', value.decode('latin-1')
        else:
            word = 'opaque' if vtype == 'opaque' else 'octet'
            text = ' '.join('%02x' % b for b in value)
        return '%s\n%s\n%s\n' % (oid_text(oid), word, text)

    def creatable(self, oid):
        """A missing instance that a SET may create: a read-create column of a
        table with a status column, with an index."""
        col = find_column(self.prof, oid)
        if col is None or col.access != 'rc' or len(oid) <= len(col.oid):
            return None
        return self.prof.tables.get(col.oid[:-1])

    def get(self, oid):
        if oid in self.objects:
            return self.answer(oid)
        if self.creatable(oid):
            # snmpd passes a SET on only when the get answered; an unknown type
            # still reads as noSuchInstance to a plain GET.
            return '%s\nabsent\n0\n' % oid_text(oid)
        return 'NONE\n'

    def getnext(self, oid):
        i = bisect.bisect_right(self.keys, oid)
        if i < len(self.keys):
            return self.answer(self.keys[i])
        return 'NONE\n'

    def set(self, oid, typed):
        word, _, text = typed.partition(' ')
        col = find_column(self.prof, oid)
        exists = oid in self.objects
        if col is None or col.access == 'ro':
            return 'not-writable' if exists else 'no-creation'
        vtype = self.objects[oid][0] if exists else col.vtype
        if SET_WORD.get(vtype) != ('octet' if word == 'string' else word):
            return 'wrong-type'
        try:
            value = self.incoming(vtype, word, text)
        except ValueError:
            return 'wrong-value'
        if vtype in INT_TYPES:
            if (col.low is not None and not col.low <= value <= col.high) or \
               (col.enum is not None and value not in col.enum):
                return 'wrong-value'
        elif col.size is not None and not col.size[0] <= len(value) <= col.size[1]:
            return 'wrong-length'
        table = self.prof.tables.get(col.oid[:-1])
        if table and col.oid[-1] == table.column and len(oid) > len(col.oid):
            error = self.set_status(table, oid[len(col.oid):], value)
            if error:
                return error
        elif exists:
            self.objects[oid] = (vtype, value)
        elif table and col.access == 'rc':
            self.pending[oid] = (vtype, value, time.monotonic())
        else:
            return 'no-creation'
        self.record(oid, vtype, value)
        return 'DONE'

    @staticmethod
    def incoming(vtype, word, text):
        """The value part of a SET line as snmpd formats it."""
        if word in ('string', 'octet', 'objectid'):
            if len(text) < 2 or text[0] != '"' or text[-1] != '"':
                raise ValueError('unquoted')
            text = text[1:-1]
        if word == 'string':
            return text.encode('latin-1')
        if word == 'octet':
            return bytes(int(h, 16) for h in text.split())
        if word == 'objectid':
            return parse_oid(text)
        if word == 'ipaddress':
            return parse_value('ipaddress', text)
        value = int(text, 10)
        if vtype != 'integer' and value < 0:
            value += 2**32   # snmpd prints unsigned values with %d
        return value

    def set_status(self, table, index, value):
        entry = table.entry
        status_oid = entry + (table.column,) + index
        exists = status_oid in self.objects
        if table.kind == 'state':
            if value == table.invalid:
                self.remove_row(table, index)
            elif value == table.valid:
                if exists:
                    self.objects[status_oid] = ('integer', value)
                else:
                    self.create_row(table, index, value)
            else:
                return 'wrong-value'
            return None
        if value in (ROW_CREATE_AND_GO, ROW_CREATE_AND_WAIT):
            if exists:
                return 'inconsistent-value'
            self.create_row(table, index,
                            ROW_ACTIVE if value == ROW_CREATE_AND_GO else ROW_NOT_IN_SERVICE)
        elif value == ROW_DESTROY:
            self.remove_row(table, index)
        elif value in (ROW_ACTIVE, ROW_NOT_IN_SERVICE):
            if not exists:
                return 'inconsistent-value'
            self.objects[status_oid] = ('integer', value)
        else:
            return 'wrong-value'
        return None

    def create_row(self, table, index, status):
        now = time.monotonic()
        for col in self.prof.columns.values():
            if col.oid[:-1] != table.entry or len(col.oid) != len(table.entry) + 1:
                continue
            oid = col.oid + index
            if col.oid[-1] == table.column:
                self.put(oid, 'integer', status)
            elif oid in self.pending and now - self.pending[oid][2] < PENDING_TTL:
                self.put(oid, col.vtype, self.pending[oid][1])
            elif col.default is not None and col.default.startswith('@index'):
                # the index, or the part of it from sub-identifier n on ("@index+n")
                part = index[int(col.default[7:]):] if col.default != '@index' else index
                if col.vtype == 'ipaddress':
                    self.put(oid, col.vtype, tuple(part[:4]))
                else:
                    self.put(oid, col.vtype, part[0])
            elif col.default is not None:
                self.put(oid, col.vtype, parse_value(col.vtype, col.default))
            self.pending.pop(oid, None)

    def remove_row(self, table, index):
        for oid in [k for k in self.keys
                    if k[:len(table.entry)] == table.entry
                    and k[len(table.entry) + 1:] == index]:
            del self.objects[oid]
            self.keys.remove(oid)

    def record(self, oid, vtype, value):
        self.record_line('%s %s %s' % (oid_text(oid)[1:], SET_WORD.get(vtype, vtype),
                                       record_text(vtype, value)))

    def record_refused(self, oid, typed, refusal):
        """A refused varbind, with the value as snmpd handed it over."""
        word, _, text = typed.partition(' ')
        vtype = 'octet' if word == 'string' else (word or 'null')
        try:
            text = record_text(vtype, self.incoming(vtype, word, text))
        except ValueError:
            text = text.replace(' ', '')   # a value no type here reads
        self.record_line('%s %s %s refused %s' % (oid_text(oid)[1:], vtype, text, refusal))

    def record_line(self, text):
        line = text + '\n'
        fd = os.open(self.record_path, os.O_WRONLY | os.O_APPEND | os.O_CREAT, 0o644)
        try:
            os.write(fd, line.encode('latin-1'))
        finally:
            os.close(fd)


class LineReader:
    """Reads stdin by lines, with a time limit for the value line of a SET:
    snmpd writes no line end for the types it cannot format."""

    def __init__(self, fd):
        self.fd = fd
        self.buf = b''

    def readline(self, timeout=None):
        while b'\n' not in self.buf:
            if timeout is not None:
                ready, _, _ = select.select([self.fd], [], [], timeout)
                if not ready:
                    line, self.buf = self.buf, b''
                    return line.decode('latin-1')
            chunk = os.read(self.fd, 65536)
            if not chunk:
                raise EOFError
            self.buf += chunk
        line, _, self.buf = self.buf.partition(b'\n')
        return line.decode('latin-1')


LOG_PATH = None
TRACE = bool(os.environ.get('VT_SIMSWITCH_TRACE'))   # log every request


def log(text):
    if LOG_PATH:
        with open(LOG_PATH, 'a') as f:
            f.write(text + '\n')


def handle(agent, cmd, oid_line, reader):
    agent.poll_control()
    try:
        oid = parse_oid(oid_line)
    except ValueError:
        oid = None
    if cmd == 'set':
        typed = reader.readline(timeout=0.2).strip()
        if oid is None:
            return 'not-writable\n'
        return agent.set_varbind(oid, typed) + '\n'
    if cmd in ('get', 'getnext'):
        agent.last_get = time.monotonic_ns()
        if oid is None:
            return 'NONE\n'
        agent.apply_faults(oid)
        return agent.get(oid) if cmd == 'get' else agent.getnext(oid)
    log('unknown command %r' % cmd)
    return 'NONE\n'


def serve(agent):
    reader = LineReader(0)
    out = sys.stdout
    while True:
        cmd = reader.readline().strip()
        if not cmd:
            continue        # snmpd may leave a blank line after a set
        if cmd == 'PING':
            out.write('PONG\n')
            out.flush()
            continue
        oid_line = reader.readline().strip()
        if TRACE:
            log('%s %s' % (cmd, oid_line))
        try:
            reply = handle(agent, cmd, oid_line, reader)
        except (EOFError, SystemExit):
            raise
        except Exception as e:   # keep serving: a restart would lose the state
            log('%s %s: %r' % (cmd, oid_line, e))
            reply = 'gen-error\n' if cmd == 'set' else 'NONE\n'
        out.write(reply)
        out.flush()


def main(argv):
    import argparse
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--profile', required=True)
    parser.add_argument('--subtree', help='serve this subtree (pass_persist mode)')
    parser.add_argument('--state', help='folder of the control file and the SET record')
    parser.add_argument('--check', action='store_true',
                        help='check the profile, print its subtrees and exit')
    args = parser.parse_args(argv)
    try:
        if args.check:
            prof = load_profile(args.profile)
            for oid in prof.subtrees:
                print(oid_text(oid)[1:])
            return 0
        global LOG_PATH
        LOG_PATH = os.path.join(args.state, 'backend.log')
        agent = Agent(args.profile, parse_oid(args.subtree), args.state)
    except ProfileError as e:
        sys.stderr.write('simswitch: %s\n' % e)
        if LOG_PATH:
            log(str(e))
        return 2
    try:
        serve(agent)
    except (EOFError, BrokenPipeError, KeyboardInterrupt):
        pass
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
