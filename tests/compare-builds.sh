#!/usr/bin/env bash
# Runs the sorttrace-replay and sorttrace-view of two builds over the same
# inputs and compares what they write, byte for byte: standard output,
# standard error and exit status. Meant for a change that should alter no
# output at all, such as moving code between libraries:
#
#   tests/compare-builds.sh OLD_BUILD NEW_BUILD
#
# Each case that differs is named, with the first differing byte and a short
# diff of each stream that differs. Exit status: 0 every case agrees, 1 some
# case differs, 2 the builds or the tree cannot be used.
#
# The inputs are the tree's own: every file under tests/golden and every file
# of the fuzz corpora, each given to every mode of sorttrace-view that reads a
# run, and the arrays of the golden runs and the seed table given to
# sorttrace-replay in each of its forms. Both builds run in the repository
# root with the same arguments, so that file names in verdicts match.
set -u

me=${0##*/}

fail() {
    printf '%s: %s\n' "$me" "$1" >&2
    exit 2
}

if [[ $# -ne 2 ]]; then
    printf 'usage: %s OLD_BUILD NEW_BUILD\n' "$me" >&2
    exit 2
fi

# The builds as absolute folders, since the comparison runs in the repository
# root whatever folder the script is started from.
declare -A build
for side in old new; do
    given=$([[ $side == old ]] && printf '%s' "$1" || printf '%s' "$2")
    dir=$(cd -- "$given" 2>/dev/null && pwd) || fail "not a folder: $given"
    for program in sorttrace-replay sorttrace-view; do
        [[ -f $dir/$program && -x $dir/$program ]] || fail "no executable $program in $given"
    done
    build[$side]=$dir
done

root=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd) || fail "cannot find the repository root"
cd -- "$root" || fail "cannot enter $root"
[[ -d tests/golden && -f tests/golden/runs.txt ]] || fail "no tests/golden/runs.txt under $root"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/compare-builds.XXXXXX") || fail "cannot make a temporary folder"
trap 'rm -rf -- "$tmp"' EXIT
trap 'exit 130' INT TERM

# A program that stops no more is cut short, and its status (124) compared.
limit=()
if command -v timeout >/dev/null 2>&1; then
    limit=(timeout 60)
fi

# Two builds that write nothing, or the same wrong thing, would agree on
# every case: the old build must first write each golden run as it is kept.
golden=0
while read -r name values; do
    [[ -z $name || $name == \#* ]] && continue
    golden=$((golden + 1))
    # shellcheck disable=SC2086 # the values are 15 arguments
    "${limit[@]}" "${build[old]}/sorttrace-replay" $values </dev/null >"$tmp/golden.out" 2>/dev/null
    cmp -s -- "$tmp/golden.out" "tests/golden/$name.txt" ||
        fail "${build[old]}/sorttrace-replay does not write tests/golden/$name.txt: not a build to compare against"
    "${limit[@]}" "${build[old]}/sorttrace-view" --check "tests/golden/$name.txt" </dev/null >/dev/null 2>&1 ||
        fail "${build[old]}/sorttrace-view does not pass tests/golden/$name.txt: not a build to compare against"
done <tests/golden/runs.txt
((golden > 0)) || fail "no runs in tests/golden/runs.txt"

cases=0
differing=0

# Prints where two files first differ, the bytes about that place in each,
# and the first lines of their diff, each cut short: a page's lines can be
# long, and the bytes show a difference past where a line is cut.
excerpt() {
    local where offset side file snippet
    where=$(cmp -- "$1" "$2" 2>&1 | head -n 1)
    where=${where//"$1"/old}
    where=${where//"$2"/new}
    printf '    %s\n' "$where"
    if [[ $where =~ (differ: (char|byte)|after byte)\ ([0-9]+) ]]; then
        offset=${BASH_REMATCH[3]}
        [[ ${BASH_REMATCH[1]} == "after byte" ]] && offset=$((offset + 1))
        offset=$((offset > 30 ? offset - 30 : 1))
        for side in old new; do
            file=$([[ $side == old ]] && printf '%s' "$1" || printf '%s' "$2")
            snippet=$(tail -c +"$offset" -- "$file" | head -c 60 | tr -d '\0' |
                sed -z 's/\n/\\n/g; s/\r/\\r/g; s/\t/\\t/g')
            printf '    %s from byte %d: [%s]\n' "$side" "$offset" "$snippet"
        done
    fi
    diff -a -u --label "$3 (old)" --label "$3 (new)" -- "$1" "$2" | sed -n '3,12p' | cut -c 1-160 |
        sed 's/^/    /'
}

# check LABEL STDIN PROGRAM [ARG...]: runs PROGRAM of both builds with the
# arguments, standard input read from the file STDIN, and compares the three
# results. LABEL names the case when they differ.
check() {
    local label=$1 input=$2 program=$3 side
    local -A status
    shift 3
    cases=$((cases + 1))
    for side in old new; do
        "${limit[@]}" "${build[$side]}/$program" "$@" <"$input" >"$tmp/$side.out" 2>"$tmp/$side.err"
        status[$side]=$?
    done
    if [[ ${status[old]} == "${status[new]}" ]] && cmp -s -- "$tmp/old.out" "$tmp/new.out" &&
        cmp -s -- "$tmp/old.err" "$tmp/new.err"; then
        return
    fi
    differing=$((differing + 1))
    printf 'differs: %s\n' "$label"
    if [[ ${status[old]} != "${status[new]}" ]]; then
        printf '  exit status: old %s, new %s\n' "${status[old]}" "${status[new]}"
    fi
    if ! cmp -s -- "$tmp/old.out" "$tmp/new.out"; then
        printf '  standard output:\n'
        excerpt "$tmp/old.out" "$tmp/new.out" stdout
    fi
    if ! cmp -s -- "$tmp/old.err" "$tmp/new.err"; then
        printf '  standard error:\n'
        excerpt "$tmp/old.err" "$tmp/new.err" stderr
    fi
}

# Sets shown to the command line of a case as a shell would take it back.
shown=""
show() {
    local word quoted
    shown=""
    for word in "$@"; do
        printf -v quoted '%q' "$word"
        shown+=" $quoted"
    done
    shown=${shown# }
}

# view ARG... and viewfrom FILE ARG...: a case of sorttrace-view, standard
# input empty or the file.
view() {
    show sorttrace-view "$@"
    check "$shown" /dev/null sorttrace-view "$@"
}
viewfrom() {
    local input=$1 quoted
    shift
    show sorttrace-view "$@"
    printf -v quoted '%q' "$input"
    check "$shown < $quoted" "$input" sorttrace-view "$@"
}
replay() {
    show sorttrace-replay "$@"
    check "$shown" /dev/null sorttrace-replay "$@"
}
# replayfrom FILE NAME ARG...: standard input read from FILE, shown as NAME.
replayfrom() {
    local input=$1 name=$2
    shift 2
    show sorttrace-replay "$@"
    check "$shown < $name" "$input" sorttrace-replay "$@"
}

# --- sorttrace-view ---------------------------------------------------------

mapfile -d '' viewfiles < <(find tests/golden tests/fuzz/corpus/view -type f -print0 | LC_ALL=C sort -z)
[[ ${#viewfiles[@]} -gt 0 ]] || fail "no inputs under tests/golden"

for file in "${viewfiles[@]}"; do
    # The page of a run that is the quick sort's own, or the verdict alone.
    view "$file"
    viewfrom "$file"
    # The explanation page of a run that departs.
    view --explain "$file"
    viewfrom "$file" --explain -
    # One file's verdict on standard error.
    view --check "$file"
    viewfrom "$file" --check
    # One file's verdict as JSON, by name and from standard input.
    view --check --format=json "$file"
    viewfrom "$file" --check --format=json
    # Verdicts of a batch, the file named and then read as standard input.
    viewfrom "$file" --check -- "$file" -
    viewfrom "$file" --check --format=json -- "$file" -
done

# The whole class at once, in both forms of verdict.
view --check -- "${viewfiles[@]}"
view --check --format=json -- "${viewfiles[@]}"

# The options, and the faults of their use.
first=tests/golden/ascending.txt
[[ -f $first ]] || first=${viewfiles[0]}
view --help
view -h
view --version
view --bogus
view --check --format=xml "$first"
view --format=json "$first"
view --check --explain "$first"
view "$first" "$first"
viewfrom "$first" --check - -
view
view --check
view tests/golden/no-such-run.txt
view --check tests/golden/no-such-run.txt "$first"
view tests/golden
view --check --format=json tests/golden "$first"
view --check -- --help "$first"
view "$first" --check

# --- sorttrace-replay -------------------------------------------------------

# The arrays: those of runs.txt (after the run's name), of seeds.txt (after
# the seed), and line 2 of every golden run as it is written, spacing and
# all. Each text is given once: as one argument, split into arguments at
# blanks, after --, and as a line on standard input.
arrays=()
declare -A seen
addarray() {
    if [[ -z ${seen["x$1"]+set} ]]; then
        seen["x$1"]=1
        arrays+=("$1")
    fi
}
while read -r name rest; do
    [[ -z $name || $name == \#* ]] && continue
    addarray "$rest"
done < <(cat tests/golden/runs.txt tests/golden/seeds.txt 2>/dev/null)
[[ ${#arrays[@]} -gt 0 ]] || fail "no arrays in tests/golden/runs.txt"
for file in "${viewfiles[@]}"; do
    if [[ $file == tests/golden/*.txt && $file != tests/golden/runs.txt && $file != tests/golden/seeds.txt ]]; then
        # A NUL byte cannot stand in an argument: it is left out.
        line=$(sed -n 2p -- "$file" | tr -d '\0')
        [[ -n $line ]] && addarray "$line"
    fi
done

count=0
for array in "${arrays[@]}"; do
    count=$((count + 1))
    read -r -a values <<<"$array"
    replay "$array"
    replay "${values[@]}"
    replay -- "${values[@]}"
    printf '%s\n' "$array" >"$tmp/array.$count"
    printf -v quoted '%q' "$array"
    show sorttrace-replay
    check "$shown <<< $quoted" "$tmp/array.$count" sorttrace-replay
done

# The replay corpus: each file whole on standard input, and as the fuzz
# target reads it, where an odd first byte makes the rest arguments
# separated by NUL bytes (empty ones kept) and an even one standard input.
mapfile -d '' corpus < <(find tests/fuzz/corpus/replay -type f -print0 2>/dev/null | LC_ALL=C sort -z)
for file in "${corpus[@]}"; do
    printf -v quoted '%q' "$file"
    replayfrom "$file" "$quoted"
    firstbyte=$(head -c 1 -- "$file" | od -An -tu1 | tr -d ' \n')
    [[ -z $firstbyte ]] && continue
    if ((firstbyte % 2 == 1)); then
        mapfile -d '' pieces < <(tail -c +2 -- "$file"; printf '\0')
        show sorttrace-replay "${pieces[@]}"
        check "$shown (the arguments of $file)" /dev/null sorttrace-replay "${pieces[@]}"
    else
        tail -c +2 -- "$file" >"$tmp/corpus.input"
        replayfrom "$tmp/corpus.input" "(the rest of $quoted)"
    fi
done

# The options, and values of the wrong count or kind.
replay --help
replay -h
replay --version
replay --bogus
replay
replay 1 2 3 4 5 6 7 8 9 10 11 12 13 14
replay 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16
replay 0 2 3 4 5 6 7 8 9 10 11 12 13 14 251
replay -- -1 2 3 4 5 6 7 8 9 10 11 12 13 14 15
replay "1 2 3 4 5 6 7 8" "9 10 11 12 13 14 15"

if ((differing > 0)); then
    printf '%s: %d of %d cases differ between %s and %s\n' "$me" "$differing" "$cases" "${build[old]}" "${build[new]}"
    exit 1
fi
printf '%s: all %d cases agree between %s and %s\n' "$me" "$cases" "${build[old]}" "${build[new]}"
exit 0
