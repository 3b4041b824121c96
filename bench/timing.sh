# Shell functions the comparison scripts share; source it, do not run it.

# Runs a command once and prints how long it took in microseconds.
time_us() {
    start=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    echo $(( (end - start) / 1000 ))
}

# The median of the numbers on standard input, one per line.
median() { sort -n | awk '{ t[NR] = $1 } END { print (NR % 2) ? t[(NR + 1) / 2] : int((t[NR / 2] + t[NR / 2 + 1]) / 2) }'; }
