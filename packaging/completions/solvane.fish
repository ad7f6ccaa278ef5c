# fish completion for solvane

# The zone names of the system's database: the zones and links that tzdata.zi lists, else the files
# under the zone folder, without the posix/ and right/ trees that repeat every zone.
function __solvane_zones
    set -l dir /usr/share/zoneinfo
    set -q TZDIR[1]; and set dir $TZDIR
    if test -r $dir/tzdata.zi
        awk '$1 == "Z" { print $2 } $1 == "L" { print $3 }' $dir/tzdata.zi
    else if test -d $dir
        find $dir -path $dir/posix -prune -o -path $dir/right -prune -o -type f -name '[A-Z]*' ! -name '*.*' -print \
            | string replace -- $dir/ ''
    end
end

set -l in_status '__fish_seen_subcommand_from status'

complete -c solvane -f
complete -c solvane -n "not $in_status" -a status -d "Print how much of today has elapsed"
complete -c solvane -l help -d "Display help and exit"
complete -c solvane -l version -d "Output version information and exit"
complete -c solvane -n $in_status -l format -x -a "text json waybar genmon" -d "Output format"
complete -c solvane -n $in_status -l at -x -d "Describe this instant (@SECONDS or ISO 8601 with an offset)"
complete -c solvane -n $in_status -l tz -x -a "(__solvane_zones)" -d "IANA time zone"
complete -c solvane -n $in_status -l span -x -a "day week month year" -d "Measure against this span instead of the day"
complete -c solvane -n $in_status -l week-start -x -a "Mon Tue Wed Thu Fri Sat Sun" -d "The day a week starts on"
complete -c solvane -n $in_status -l day-start -x -a "04:00" -d "The wall time the day starts at (HH:MM)"
complete -c solvane -n $in_status -l window -x -d "Measure against a daily window of wall time (HH:MM-HH:MM)"
complete -c solvane -n $in_status -l days -x -a "Mon-Fri Sat,Sun" -d "The days the window runs"
complete -c solvane -n $in_status -l watch -d "Print a new line whenever the panel would update"
