; Concat, extract, extensions and repeat.
; EXPECT: unsat
; EXPECT: sat
; OPTIONS:
; OPTIONS: rewrite-level=0
(set-logic QF_BV)
(declare-const x (_ BitVec 4))
(declare-const y (_ BitVec 3))
(push 1)
(assert (or (distinct (concat ((_ extract 3 2) x) ((_ extract 1 0) x)) x)
            (distinct ((_ extract 6 3) (concat x y)) x)
            (distinct ((_ zero_extend 3) x) (concat #b000 x))
            (distinct ((_ sign_extend 2) x) (concat ((_ repeat 2) ((_ extract 3 3) x)) x))
            (distinct ((_ repeat 3) y) (concat y (concat y y)))
            (distinct ((_ extract 0 0) ((_ sign_extend 4) x)) ((_ extract 0 0) x))))
(check-sat)
(pop 1)
(assert (= ((_ sign_extend 4) x) ((_ zero_extend 4) x)))
(assert (= ((_ extract 3 1) x) y))
(assert (distinct y #b000))
(check-sat)
